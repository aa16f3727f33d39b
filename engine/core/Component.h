#pragma once
// Component: behaviour attached to a GameObject, with the engine's life-cycle callbacks.
//  - Awake and OnEnable run when the component is added (or, for an inactive object, when it
//    is first activated); inside a template or scene build they run once the build is done.
//  - Start runs once, before the first Update, never inside the code that created it.
//  - OnDisable and OnDestroy run when the object is deactivated or destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

using InvokeId = std::uint64_t;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  std::string name() const override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Life cycle; every callback may throw: the engine logs it with the object's name.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}
  // The object's transform, or one above it, was given a new parent (active, enabled
  // components only).
  virtual void OnTransformParentChanged() {}

  // Routines run synchronously up to their first wait; none start on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed calls on scaled game time, cancelled with the component.
  InvokeId Invoke(std::function<void()> fn, float seconds);
  InvokeId InvokeRepeating(std::function<void()> fn, float first, float every);
  void CancelInvoke(InvokeId id);
  void CancelInvoke();
  bool IsInvoking() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // This component as a T (a subclass or an interface it implements), or none: what
  // dynamic_cast gives, learnt once per type pair instead of comparing type names every call.
  template <class T>
  T* As();
  template <class T>
  const T* As() const {
    return const_cast<Component*>(this)->As<T>();
  }

  // Type name used in logs (the dynamic type, demangled).
  std::string TypeName() const;

 protected:
  Component() = default;
  // A component with nothing to do in the frame's Update (or LateUpdate) for now leaves it, so
  // a frame costs it nothing; true brings it back. Its other callbacks go on as before, and
  // being active and enabled still decides as ever whether it is called.
  void WantsUpdate(bool wanted);
  void WantsLateUpdate(bool wanted);

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool enabledDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool startQueued_ = false;
  // Whether the dynamic type overrides Update / LateUpdate: the frame calls only those that do.
  bool hasUpdate_ = false;
  bool hasLateUpdate_ = false;
  bool updateWanted_ = true;
  bool lateUpdateWanted_ = true;
  // The place in the engine's list of every component.
  std::size_t slot_ = 0;
  // Creation order: the update lists keep their members sorted by it.
  std::uint64_t order_ = 0;
  detail::ComponentType* type_ = nullptr;
  // None on a thread without an engine (a service callback): such a lookup is not remembered.
  detail::ComponentType* Type();
};

template <class T>
T* Component::As() {
  if constexpr (std::is_base_of_v<T, Component>) {
    return this;
  } else {
    detail::ComponentType* type = Type();
    if (!type) return dynamic_cast<T*>(this);
    std::ptrdiff_t& offset = type->At(detail::TypeSlot<T>());
    if (offset == detail::ComponentType::kUnknown) {
      T* found = dynamic_cast<T*>(this);
      offset = found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(this) : detail::ComponentType::kNotA;
      return found;
    }
    if (offset == detail::ComponentType::kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
  }
}

}  // namespace engine
