#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"

namespace engine::tween {

TweenManager::TweenManager() {
  Engine& e = Engine::Current();
  Engine* ep = &e;
  e.AddStageHook(FrameStage::Tweens,
                 [this, ep] { Step(ep->time.deltaTime, ep->time.unscaledDeltaTime); });
}

TweenManager& TweenManager::Current() { return Engine::Current().Service<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<TweenCore> t) {
  if (t) tweens_.push_back(std::move(t));
}

void TweenManager::Step(float dt, float unscaledDt) {
  // Tweens made by a callback during this pass wait for the next frame.
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    if (t->inSequence() || t->isDone()) continue;
    t->Step(t->unscaled ? unscaledDt : dt);
  }
  Sweep();
}

void TweenManager::Sweep() {
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
    return t->killed() || t->complete() || t->inSequence();
  });
}

template <class P>
int TweenManager::KillWhere(P pred, bool complete) {
  int n = 0;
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
