#pragma once
// Content may write an enumeration value by its name ("CHEST") or by its number (3). An enum
// that specialises EnumNames lists its names; the others are read as numbers only.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

template <class E>
struct EnumNames;  // static const std::vector<std::pair<E, const char*>>& List();

template <class E>
concept NamedEnum = requires { EnumNames<E>::List(); };

template <NamedEnum E>
std::optional<E> ParseEnumName(std::string_view text) {
  for (const auto& [value, name] : EnumNames<E>::List())
    if (text == name) return value;
  return std::nullopt;
}

template <NamedEnum E>
const char* EnumName(E value) {
  for (const auto& [v, name] : EnumNames<E>::List())
    if (v == value) return name;
  return "";
}
