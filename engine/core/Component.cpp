/*
 * Gives a component its enable switch, update opt-outs, routines and delayed calls. The component
 * holds only flags; the lists and queues belong to the current engine, so methods that go through
 * Engine::Current() throw on a thread without one.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

std::string Component::name() const { return gameObject_ ? gameObject_->name() : std::string(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Engine& e = Engine::Current();
  // The new flag is stored even when nothing runs now; ActivateComponent reads it once the object
  // becomes active.
  if (!gameObject_->activeInHierarchy() || !awakened_) return;
  if (value) {
    e.ActivateComponent(this);
  } else if (enabledDelivered_) {
    // Delisting first clears enabledDelivered_, so a deactivation from inside OnDisable does not
    // run it twice. Routines are not stopped here, unlike in DeactivateComponent.
    e.Delist(this);
    e.Guard(this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::WantsUpdate(bool wanted) {
  if (wanted == updateWanted_) return;
  updateWanted_ = wanted;
  if (hasUpdate_ && enabledDelivered_) Engine::Current().Relist(this);
}

void Component::WantsLateUpdate(bool wanted) {
  if (wanted == lateUpdateWanted_) return;
  lateUpdateWanted_ = wanted;
  if (hasLateUpdate_ && enabledDelivered_) Engine::Current().Relist(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  Engine& e = Engine::Current();
  // A handle that belongs to another component's routine is ignored.
  if (auto* s = e.FindRoutine(handle.id); s && s->ownerId == InstanceId()) e.StopRoutineState(*s);
}

void Component::StopAllRoutines() { Engine::Current().StopRoutinesOf(this); }

InvokeId Component::Invoke(std::function<void()> fn, float seconds) {
  return Engine::Current().AddInvoke(this, std::move(fn), seconds, 0);
}

InvokeId Component::InvokeRepeating(std::function<void()> fn, float first, float every) {
  return Engine::Current().AddInvoke(this, std::move(fn), first, every);
}

void Component::CancelInvoke(InvokeId id) { Engine::Current().CancelInvokes(InstanceId(), id); }

// An id of 0 matches all of this component's delayed calls.
void Component::CancelInvoke() { Engine::Current().CancelInvokes(InstanceId(), 0); }

bool Component::IsInvoking() const { return Engine::Current().HasInvokes(InstanceId()); }

detail::ComponentType* Component::Type() {
  // The remembered entry sits in an engine's table. Without an engine on this thread the answer is
  // null, and As falls back to a plain dynamic_cast.
  if (type_) return Engine::CurrentOrNull() ? type_ : nullptr;
  if (Engine* e = Engine::CurrentOrNull()) type_ = &e->componentTypes().Of(typeid(*this));
  return type_;
}

std::string Component::TypeName() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

}  // namespace engine
