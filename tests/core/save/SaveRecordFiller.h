#pragma once
// Fills every saved field of a record with a value unlike its default, through the record's own
// field list: flags flipped, numbers near the top of their range, texts with non-ASCII letters,
// one element in every list. A record that survives a write and a read with all of this intact
// has every field of its file covered, whatever fields its owners add later.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace testsupport {

class SaveRecordFiller {
 public:
  template <class F>
  void operator()(const char*, F& field) {
    Fill(field);
  }

  template <class T>
  void Fill(T& v) {
    ++n_;
    if constexpr (std::is_same_v<T, bool>) {
      v = !v;
    } else if constexpr (std::is_enum_v<T>) {
      v = static_cast<T>(static_cast<std::underlying_type_t<T>>(v) + 1);
    } else if constexpr (std::is_integral_v<T>) {
      // 64-bit counts get values a double cannot hold exactly.
      v = static_cast<T>(std::numeric_limits<T>::max() - static_cast<T>(n_ % 100));
    } else if constexpr (std::is_floating_point_v<T>) {
      v = static_cast<T>(0.1 * n_ + 0.25);
    } else if constexpr (std::is_same_v<T, std::string>) {
      v = "tekst żółw " + std::to_string(n_);
    } else if constexpr (IsVector<T>::value) {
      if constexpr (std::is_same_v<T, std::vector<bool>>) {
        v.push_back(true);
      } else {
        v.emplace_back();
        Fill(v.back());
      }
    } else if constexpr (IsMap<T>::value) {
      Fill(v["key " + std::to_string(n_)]);
    } else if constexpr (IsSharedPtr<T>::value) {
      if (!v) v = std::make_shared<typename T::element_type>();
      Fill(*v);
    } else if constexpr (IsOptional<T>::value) {
      v.emplace();
      Fill(*v);
    } else if constexpr (std::is_pointer_v<T>) {
      // an object reference: left as it is
    } else {
      v.Fields(*this);
    }
  }

 private:
  // The same kinds of field the record binding reads and writes.
  template <class T>
  using IsVector = engine::io::detail::IsVector<T>;
  template <class T>
  using IsMap = engine::io::detail::IsStringMap<T>;
  template <class T>
  using IsSharedPtr = engine::io::detail::IsSharedPtr<T>;
  template <class T>
  using IsOptional = engine::io::detail::IsOptional<T>;

  int n_ = 0;
};

}  // namespace testsupport
