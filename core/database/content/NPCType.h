#pragma once
// Whether a character is one of the two main characters or a side character; content writes it
// by name or number.
#include "core/database/EnumNames.h"

enum class NPCType : int { MAIN = 0, SIDE = 1 };

template <>
struct EnumNames<NPCType> {
  static const std::vector<std::pair<NPCType, const char*>>& List() {
    static const std::vector<std::pair<NPCType, const char*>> names = {{NPCType::MAIN, "MAIN"}, {NPCType::SIDE, "SIDE"}};
    return names;
  }
};
