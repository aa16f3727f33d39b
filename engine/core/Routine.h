#pragma once
// Routine: a C++20 coroutine that runs across frames, owned by one component.
//
//   Routine Fade(float seconds) { ...; co_await WaitForSeconds(seconds); ... }
//   StartRoutine(Fade(0.5f));
//
// A routine runs synchronously up to its first wait. It stops when its object is deactivated
// or destroyed, or through StopRoutine / StopAllRoutines. Write routines as member functions or
// free functions taking their arguments by value; never a coroutine lambda with captures (the
// captures die before the routine does).
//
// Waits: NextFrame(), WaitForSeconds(s) (scaled game time), WaitForSecondsRealtime(s),
// WaitUntil(pred) and WaitWhile(pred) (tested once a frame, after Update; a condition that
// already holds does not wait), WaitForEndOfFrame(), `co_await` another routine (runs it at once
// and waits for its end; its exception passes to the awaiting routine), and `co_await` an
// AsyncOperation (resumes once it is done).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
class AsyncOperation;

namespace detail {
struct RoutineState;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::exception_ptr exception;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  struct ChildAwaiter {
    Handle child;
    std::shared_ptr<detail::RoutineState> childState;
    bool await_ready() noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume();
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  ChildAwaiter operator co_await() && {
    Handle h = h_;
    h_ = nullptr;
    return ChildAwaiter{h, nullptr};
  }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  Handle h_;
};

// Names a started routine so it can be stopped or tested.
struct RoutineHandle {
  std::uint64_t id = 0;
  bool IsRunning() const;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, Until, EndOfFrame, Child, Async };

struct RoutineState {
  std::uint64_t id = 0;
  Routine::Handle handle;
  std::uint64_t ownerId = 0;  // the component that owns it
  Component* owner = nullptr;
  WaitKind wait = WaitKind::None;
  long long waitFrame = 0;
  double waitTime = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;
  RoutineState* parent = nullptr;
  std::exception_ptr exception;
  bool done = false;
  bool stopped = false;
};

// The state of the routine whose frame is executing (set by the awaiters).
void SetWait(Routine::Handle h, WaitKind kind, double seconds = 0, std::function<bool()> cond = {});

}  // namespace detail

struct NextFrame {
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SetWait(h, detail::WaitKind::NextFrame); }
  void await_resume() noexcept {}
};

struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SetWait(h, detail::WaitKind::Seconds, seconds); }
  void await_resume() noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SetWait(h, detail::WaitKind::SecondsRealtime, seconds);
  }
  void await_resume() noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() { return condition(); }
  void await_suspend(Routine::Handle h) {
    detail::SetWait(h, detail::WaitKind::Until, 0, std::move(condition));
  }
  void await_resume() noexcept {}
};

struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> c)
      : WaitUntil([c = std::move(c)] { return !c(); }) {}
};

struct WaitForEndOfFrame {
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SetWait(h, detail::WaitKind::EndOfFrame); }
  void await_resume() noexcept {}
};

// Something that finishes on a later frame: a scene load, an asset load, a request.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

struct AsyncAwaiter {
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() const { return !op || op->isDone(); }
  void await_suspend(Routine::Handle h);
  void await_resume() noexcept {}
};

template <class Op>
  requires std::is_base_of_v<AsyncOperation, Op>
AsyncAwaiter operator co_await(const std::shared_ptr<Op>& op) {
  return AsyncAwaiter{op};
}

}  // namespace engine
