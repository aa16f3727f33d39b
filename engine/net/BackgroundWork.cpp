#include "engine/net/BackgroundWork.h"

#include <thread>

namespace engine {

BackgroundWork::BackgroundWork() : shared_(std::make_shared<Shared>()) {}

BackgroundWork::~BackgroundWork() {
  {
    std::lock_guard lock(shared_->mutex);
    for (auto& [id, token] : shared_->running) token.Cancel();
  }
  // A worker that ignores its token is left behind after the wait; it owns all it touches.
  WaitIdle(kShutdownWait);
}

void BackgroundWork::Run(std::function<void()> fn, CancelToken token) {
  std::uint64_t id;
  {
    std::lock_guard lock(shared_->mutex);
    id = shared_->nextId++;
    shared_->running.emplace(id, token);
  }
  try {
    std::thread([shared = shared_, id, fn = std::move(fn)] {
      // An escaping exception would end the whole game; the work reports its own failures.
      try {
        fn();
      } catch (...) {
      }
      std::lock_guard lock(shared->mutex);
      shared->running.erase(id);
      shared->idle.notify_all();
    }).detach();
  } catch (...) {
    std::lock_guard lock(shared_->mutex);
    shared_->running.erase(id);
    throw;
  }
}

int BackgroundWork::running() const {
  std::lock_guard lock(shared_->mutex);
  return static_cast<int>(shared_->running.size());
}

bool BackgroundWork::WaitIdle(std::chrono::milliseconds limit) const {
  std::unique_lock lock(shared_->mutex);
  return shared_->idle.wait_for(lock, limit, [&] { return shared_->running.empty(); });
}

}  // namespace engine
