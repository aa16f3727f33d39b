#pragma once
// BackgroundWork: the engine's record of the worker threads it started. Threads run detached
// and keep only what their function owns; when the engine goes, every one still running is
// cancelled and given a bounded time to finish, so a quit never waits for ever and a worker
// rarely outlives the libraries it uses.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>

#include "engine/net/CancelToken.h"

namespace engine {

class BackgroundWork {
 public:
  static constexpr std::chrono::milliseconds kShutdownWait{5000};

  BackgroundWork();
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // Runs `fn` on a new thread; `token` is cancelled if the engine goes first. Throws
  // std::system_error when no thread can be started.
  void Run(std::function<void()> fn, CancelToken token);

  // Runs `fn` on a new thread and hands back its result, or the exception it threw, through the
  // future. The future may be dropped; the work then runs to its end and its result is lost.
  template <class T>
  std::future<T> Start(std::function<T()> fn, CancelToken token) {
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    Run(
        [promise, fn = std::move(fn)] {
          try {
            if constexpr (std::is_void_v<T>) {
              fn();
              promise->set_value();
            } else {
              promise->set_value(fn());
            }
          } catch (...) {
            promise->set_exception(std::current_exception());
          }
        },
        std::move(token));
    return result;
  }

  // Workers still running.
  int running() const;
  // Waits at most `limit` for every worker to end; true when none is left.
  bool WaitIdle(std::chrono::milliseconds limit) const;

 private:
  struct Shared {
    mutable std::mutex mutex;
    mutable std::condition_variable idle;
    std::unordered_map<std::uint64_t, CancelToken> running;
    std::uint64_t nextId = 1;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
