#pragma once
// The record a missing save file starts from. Most records are just their defaults; a record
// that must do more when a player truly starts (the player record stamps its energy time) says so
// with a static CreateNew(), which the JSON reader never calls.
#include <memory>

template <class T>
std::shared_ptr<T> NewRecord() {
  if constexpr (requires { T::CreateNew(); }) {
    return T::CreateNew();
  } else {
    return std::make_shared<T>();
  }
}
