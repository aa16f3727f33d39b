/*
 * Runs coroutines as routines owned by components. StartRoutine adopts a coroutine, giving it a
 * state in routines_, and runs it to its first wait; SetWait records what it waits for, and
 * AdvanceRoutines resumes it once that has come. An awaited child gets a state of its own, linked
 * to its parent, and hands control back when it ends. Stopping only marks states; the frames are
 * destroyed later by SweepRoutines, when no routine is executing.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Absorbs rounding in the clocks: a wait due at 0.3 also ends in a frame whose time reads
// 0.2999995.
constexpr double kTimeEpsilon = 1e-6;

std::string ExceptionText(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  detail::RoutineState* s = h.promise().state;
  if (!s) return std::noop_coroutine();
  s->done = true;
  s->exception = h.promise().exception;
  detail::RoutineState* p = s->parent;
  // Returning the parent's handle continues it at once, in the same frame. A child's exception is
  // not logged here, as ChildAwaiter::await_resume throws it again inside the parent.
  if (p && !p->stopped) {
    p->wait = detail::WaitKind::None;
    return p->handle;
  }
  if (!p && s->exception) {
    Engine* e = Engine::CurrentOrNull();
    if (e) {
      // The id is tested before the owner pointer is followed, since the component may have been
      // freed meanwhile.
      std::string who = Object::IsAliveId(s->ownerId) && s->owner
                            ? s->owner->TypeName() + " of '" + s->owner->name() + "'"
                            : std::string("a destroyed component");
      e->log.Write(LogLevel::Error, "Exception in a routine of " + who + ": " +
                                        ExceptionText(s->exception));
    }
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) {
  detail::RoutineState* ps = parent.promise().state;
  Engine& e = Engine::Current();
  if (!ps || ps->stopped) {
    child.destroy();
    child = nullptr;
    return std::noop_coroutine();
  }
  // The child shares its parent's owner, so it stops with the same component. Returning its handle
  // runs its first step immediately.
  childState = e.Adopt(child, ps->owner, ps);
  ps->child = childState;
  ps->wait = detail::WaitKind::Child;
  return child;
}

void Routine::ChildAwaiter::await_resume() {
  if (childState) {
    // The link is cleared before the rethrow, so a later stop of the parent does not reach the
    // finished child.
    if (childState->parent) childState->parent->child.reset();
    if (childState->exception) std::rethrow_exception(childState->exception);
  }
}

bool RoutineHandle::IsRunning() const {
  Engine* e = Engine::CurrentOrNull();
  if (!e || id == 0) return false;
  auto* s = e->FindRoutine(id);
  return s && !s->done;
}

void detail::SetWait(Routine::Handle h, WaitKind kind, double seconds,
                     std::function<bool()> cond) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  Engine& e = Engine::Current();
  s->wait = kind;
  // Timed waits also need a later frame than this one, so a wait of 0 seconds still lasts until
  // the next frame.
  s->waitFrame = e.time.frameCount;
  if (kind == WaitKind::Seconds) s->waitTime = e.time.time + seconds;
  if (kind == WaitKind::SecondsRealtime) s->waitTime = e.time.unscaledTime + seconds;
  s->condition = std::move(cond);
}

void AsyncAwaiter::await_suspend(Routine::Handle h) {
  // The condition outlives this call, so it holds its own copy of op instead of pointing into the
  // awaiter.
  auto op2 = op;
  detail::SetWait(h, detail::WaitKind::Async, 0, [op2] { return op2->isDone(); });
}

// ---- the scheduler, part of the engine --------------------------------------------------

std::shared_ptr<detail::RoutineState> Engine::Adopt(Routine::Handle h, Component* owner,
                                                    detail::RoutineState* parent) {
  auto s = std::make_shared<detail::RoutineState>();
  s->id = nextRoutineId_++;
  s->handle = h;
  s->owner = owner;
  s->ownerId = owner ? owner->InstanceId() : 0;
  s->parent = parent;
  h.promise().state = s.get();
  routines_.push_back(s);
  return s;
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine r) {
  Routine::Handle h = r.Release();
  if (!h) return {};
  // The frame was released from r, so every path from here must either destroy it or adopt it.
  if (!owner || !IsRegistered(owner) || !owner->gameObject()->activeInHierarchy()) {
    h.destroy();
    log.Write(LogLevel::Error, "Coroutine couldn't be started because the the game object '" +
                                   (owner ? owner->name() : std::string()) + "' is inactive!");
    return {};
  }
  auto s = Adopt(h, owner, nullptr);
  // The first step runs inside this call, so the routine may already be finished when the caller
  // gets its handle.
  Resume(*s);
  return {s->id};
}

void Engine::Resume(detail::RoutineState& s) {
  // Cleared before resuming because the body sets its next wait while it runs; clearing afterwards
  // would erase it.
  s.wait = detail::WaitKind::None;
  s.condition = nullptr;
  ++resumeDepth_;
  s.handle.resume();
  --resumeDepth_;
}

void Engine::StopRoutineState(detail::RoutineState& s) {
  if (s.stopped) return;
  s.stopped = true;
  s.done = true;
  // Stopping goes down to the awaited child, never up to the parent.
  if (s.child) StopRoutineState(*s.child);
}

void Engine::StopRoutinesOf(Component* c) {
  std::uint64_t id = c->InstanceId();
  for (auto& s : routines_)
    if (s->ownerId == id) StopRoutineState(*s);
}

detail::RoutineState* Engine::FindRoutine(std::uint64_t id) const {
  for (auto& s : routines_)
    if (s->id == id) return s.get();
  return nullptr;
}

// A routine waiting for a child counts as well as the child, so one such pair gives 2.
std::size_t Engine::routineCount() const {
  std::size_t n = 0;
  for (auto& s : routines_)
    if (!s->done) ++n;
  return n;
}

void Engine::AdvanceRoutines(bool endOfFrame) {
  // Resumed code may start routines and so grow routines_, which would invalidate its iterators.
  // The copy also leaves those newcomers for the next pass.
  auto snapshot = routines_;
  for (auto& sp : snapshot) {
    detail::RoutineState& s = *sp;
    if (s.done) continue;
    if (!IsRegistered(s.owner) || !s.owner->gameObject()->activeInHierarchy()) {
      StopRoutineState(s);
      continue;
    }
    using detail::WaitKind;
    bool ready = false;
    if (endOfFrame) {
      ready = s.wait == WaitKind::EndOfFrame;
    } else {
      switch (s.wait) {
        case WaitKind::NextFrame: ready = time.frameCount > s.waitFrame; break;
        case WaitKind::Seconds:
          ready = time.frameCount > s.waitFrame && time.time + kTimeEpsilon >= s.waitTime;
          break;
        case WaitKind::SecondsRealtime:
          ready = time.frameCount > s.waitFrame && time.unscaledTime + kTimeEpsilon >= s.waitTime;
          break;
        case WaitKind::Until:
        case WaitKind::Async:
          try {
            // Has no frame test, unlike the waits above, and an empty condition never becomes
            // ready.
            ready = s.condition && s.condition();
          } catch (const std::exception& ex) {
            log.Write(LogLevel::Error, "Exception in a wait condition of '" + s.owner->name() +
                                           "': " + ex.what());
            StopRoutineState(s);
          }
          break;
        // Child waits end up here, since the child's end resumes the parent without polling.
        default: break;
      }
    }
    // The condition itself may have stopped this routine, so done is tested again.
    if (ready && !s.done) Resume(s);
  }
  SweepRoutines();
}

void Engine::SweepRoutines() {
  // A routine further up the call stack is still executing, and its frame must not be destroyed
  // under it; finished ones stay listed until a later sweep.
  if (resumeDepth_ > 0) return;
  // Free finished frames; a parent's frame may hold its child's state, so collect first.
  std::vector<std::shared_ptr<detail::RoutineState>> finished;
  std::erase_if(routines_, [&](const std::shared_ptr<detail::RoutineState>& s) {
    if (!s->done) return false;
    finished.push_back(s);
    return true;
  });
  for (auto& s : finished) {
    if (s->handle) {
      s->handle.promise().state = nullptr;
      s->handle.destroy();
      s->handle = nullptr;
    }
  }
}

}  // namespace engine
