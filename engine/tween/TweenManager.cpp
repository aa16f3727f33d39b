/*
 * Holds the running tweens in the order they were added and steps them from a frame hook, each
 * with scaled or unscaled time. Two timer sources tell the engine how long it is until the next
 * event on either clock. Tweens that are done or have moved into a sequence are passed over until
 * Sweep drops them, since Kill itself removes nothing from the list.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"

namespace engine::tween {

TweenManager::TweenManager() {
  Engine& e = Engine::Current();
  Engine* ep = &e;
  e.AddStageHook(FrameStage::Tweens,
                 [this, ep] { Step(ep->time.deltaTime, ep->time.unscaledDeltaTime); });
  // What a tween shows moving keeps the window drawing; what it does at its ends (a
  // completion, the next loop) is timed work the loop must not sleep through.
  e.AddTimerSource([this] { return SecondsToNextEvent(false); }, false);
  e.AddTimerSource([this] { return SecondsToNextEvent(true); }, true);
}

double TweenManager::SecondsToNextEvent(bool unscaled) const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& t : tweens_)
    if (t->unscaled == unscaled && !t->inSequence() && !t->isDone()) next = std::min(next, t->SecondsToNextEvent());
  return next;
}

TweenManager& TweenManager::Current() { return Engine::Current().Service<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<TweenCore> t) {
  if (t) tweens_.push_back(std::move(t));
}

void TweenManager::Step(float dt, float unscaledDt) {
  // Tweens made by a callback during this pass wait for the next frame.
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    // Tested at each tween's turn, as a callback of an earlier one may have ended it or put it in
    // a sequence.
    if (t->inSequence() || t->isDone()) continue;
    t->Step(t->unscaled ? unscaledDt : dt);
  }
  Sweep();
}

void TweenManager::Sweep() {
  // Dropping a member does not end it: its sequence holds a shared_ptr too.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
    return t->killed() || t->complete() || t->inSequence();
  });
}

template <class P>
int TweenManager::KillWhere(P pred, bool complete) {
  int n = 0;
  // Kill runs callbacks that may add tweens; walking a copy keeps the iteration valid when tweens_
  // grows.
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    if (t->inSequence() || t->isDone() || !pred(*t)) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
  if (id.empty()) return 0;
  return KillWhere([&](const TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  std::uint64_t want = target->InstanceId();
  return KillWhere(
      [&](const TweenCore& t) {
        if (!t.hasTarget) return false;
        // The wanted id may be that of the component itself or, below, of its game object, so
        // killing by game object reaches tweens on its components.
        if (t.target.id() == want) return true;
        Component* c = t.target.get();
        return c && c->gameObject() && c->gameObject()->InstanceId() == want;
      },
      complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t n = 0;
  for (auto& t : tweens_)
    if (!t->inSequence() && !t->isDone()) ++n;
  return n;
}

bool TweenManager::IsTweening(const TweenId& id) const {
  for (auto& t : tweens_)
    if (!t->inSequence() && !t->isDone() && t->id == id) return true;
  return false;
}

}  // namespace engine::tween
