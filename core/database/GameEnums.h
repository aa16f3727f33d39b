#pragma once
// Content may write item kinds, currencies and tutorials by name ("CHEST") or by number.
#include "core/database/CurrencyType.h"
#include "core/database/EnumNames.h"
#include "core/database/ItemType.h"
#include "core/database/TutorialType.h"

template <>
struct EnumNames<ItemType> {
  static const std::vector<std::pair<ItemType, const char*>>& List();
};
template <>
struct EnumNames<CurrencyType> {
  static const std::vector<std::pair<CurrencyType, const char*>>& List();
};
template <>
struct EnumNames<TutorialType> {
  static const std::vector<std::pair<TutorialType, const char*>>& List();
};
