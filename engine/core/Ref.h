#pragma once
// Ref<T>: a weak handle to a scene object or component. It reads as none once the target has
// been destroyed (after the end of the frame in which Destroy was called).
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : id_(p ? p->InstanceId() : 0), ptr_(p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return (id_ != 0 && Object::IsAliveId(id_)) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  std::uint64_t id() const { return id_; }
  void Reset() { id_ = 0, ptr_ = nullptr; }

  // Ref to a subclass, none when the target is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  std::uint64_t id_ = 0;
  T* ptr_ = nullptr;
};

}  // namespace engine
