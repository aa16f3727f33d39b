#pragma once
// Saved ids are found again by a plain walk over a content list, in list order: the first asset
// whose text matches wins, and none matches gives nullptr. The lists may hold assets, pointers or
// shared pointers to them; every element must expose the compared field (`ID`, `Name`, ...).
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

// A content list to search: anything that can be walked with a range for.
template <class L>
concept AssetList = requires(const L& list) {
  std::begin(list);
  std::end(list);
};

namespace records_detail {

template <class E>
auto AssetPointer(const E& e) {
  if constexpr (std::is_pointer_v<E>) {
    return static_cast<const std::remove_pointer_t<E>*>(e);
  } else if constexpr (requires { e.get(); typename E::element_type; }) {
    return static_cast<const typename E::element_type*>(e.get());
  } else {
    return &e;
  }
}

}  // namespace records_detail

// The first element of `list` whose `ID` equals `id`, or nullptr.
template <class List>
auto FindById(const List& list, const std::string& id) -> decltype(records_detail::AssetPointer(*std::begin(list))) {
  for (const auto& e : list) {
    auto* p = records_detail::AssetPointer(e);
    if (p && p->ID == id) return p;
  }
  return nullptr;
}

// The first element of `list` whose `Name` equals `name`, or nullptr (worlds are saved by name).
template <class List>
auto FindByName(const List& list, const std::string& name) -> decltype(records_detail::AssetPointer(*std::begin(list))) {
  for (const auto& e : list) {
    auto* p = records_detail::AssetPointer(e);
    if (p && p->Name == name) return p;
  }
  return nullptr;
}
