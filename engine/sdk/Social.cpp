/*
 * Counts set-ups and app activations under one mutex, logs each of them, and serves the instance
 * held by the current engine.
 */
#include "engine/sdk/Social.h"

#include "engine/core/Engine.h"

namespace engine {

bool SocialService::IsInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void SocialService::Init(const std::function<void()>& onInitialized) {
  {
    std::lock_guard lock(mutex_);
    initialized_ = true;
    ++initializations_;
  }
  Log::Info("Social service initialised");
  // Runs after the lock is released, so the callback may call IsInitialized or ActivateApp without
  // deadlocking on the non-recursive mutex.
  if (onInitialized) onInitialized();
}

void SocialService::ActivateApp() {
  int count = 0;
  {
    std::lock_guard lock(mutex_);
    count = ++activations_;
  }
  Log::Info("Social service: app activation " + std::to_string(count));
}

int SocialService::activations() const {
  std::lock_guard lock(mutex_);
  return activations_;
}

int SocialService::initializations() const {
  std::lock_guard lock(mutex_);
  return initializations_;
}

SocialService& Social() { return Engine::Current().Service<SocialService>(); }

}  // namespace engine
