#pragma once
// What a component's dynamic type is convertible to, learnt once per pair of types. A
// `dynamic_cast` walks the class graph comparing type names; GetComponent<T> runs for every
// component of every object searched, every frame, so each answer is remembered as the offset
// from the Component to the T (or "not a T") and found again by two array reads.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine::detail {

// A dense number for each type ever asked for, the same in every engine.
int NewTypeSlot();
template <class T>
int TypeSlot() {
  static const int slot = NewTypeSlot();
  return slot;
}

// The remembered answers of one dynamic component type, by TypeSlot of the type asked for.
struct ComponentType {
  static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
  static constexpr std::ptrdiff_t kNotA = kUnknown + 1;
  std::vector<std::ptrdiff_t> offsets;

  std::ptrdiff_t& At(int slot) {
    if (static_cast<std::size_t>(slot) >= offsets.size()) offsets.resize(static_cast<std::size_t>(slot) + 1, kUnknown);
    return offsets[static_cast<std::size_t>(slot)];
  }
};

// The types of one engine's components; they live as long as the engine.
class ComponentTypes {
 public:
  ComponentType& Of(const std::type_info& type) {
    auto& p = types_[&type];
    if (!p) p = std::make_unique<ComponentType>();
    return *p;
  }

 private:
  std::unordered_map<const std::type_info*, std::unique_ptr<ComponentType>> types_;
};

}  // namespace engine::detail
