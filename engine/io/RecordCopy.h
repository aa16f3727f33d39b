#pragma once
// A deep copy of a record through its field list: every listed field is copied, sub-records,
// list elements and map values into new objects, so the copy shares nothing with the original.
// Fields the list does not name keep the new record's defaults, as after a read of its text.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace engine::io {

template <class T>
void CopyValue(const T& from, T& to);

namespace detail {

class FieldAddresses {
 public:
  template <class F>
  void operator()(const char*, F& field) {
    at.push_back(&field);
  }
  std::vector<const void*> at;
};

class FieldCopier {
 public:
  explicit FieldCopier(const std::vector<const void*>& from) : from_(from) {}
  template <class F>
  void operator()(const char*, F& field) {
    CopyValue(*static_cast<const F*>(from_[next_++]), field);
  }

 private:
  const std::vector<const void*>& from_;
  std::size_t next_ = 0;
};

}  // namespace detail

template <class T>
void CopyValue(const T& from, T& to) {
  if constexpr (detail::IsSharedPtr<T>::value) {
    using R = typename T::element_type;
    if (!from) {
      to = nullptr;
    } else {
      auto copy = std::make_shared<R>();
      CopyValue(static_cast<const R&>(*from), *copy);
      to = std::move(copy);
    }
  } else if constexpr (detail::IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i]);
  } else if constexpr (detail::IsStringMap<T>::value) {
    to.clear();
    for (const auto& [k, v] : from) CopyValue(v, to[k]);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (!from) {
      to.reset();
    } else {
      to.emplace();
      CopyValue(*from, *to);
    }
  } else if constexpr (HasFields<T>::value) {
    detail::FieldAddresses addresses;
    const_cast<T&>(from).Fields(addresses);
    detail::FieldCopier copier(addresses.at);
    to.Fields(copier);
  } else {
    to = from;  // numbers, flags, enums, texts and content asset pointers
  }
}

// A new record holding a deep copy of `from`'s listed fields.
template <class T>
std::shared_ptr<T> CopyRecord(const T& from) {
  auto copy = std::make_shared<T>();
  CopyValue(from, *copy);
  return copy;
}

}  // namespace engine::io
