/*
 * Thin access functions that forward to the current engine, which holds the time values and the
 * application state, so an engine must be current when they are called. Only the event token
 * counter lives here, shared by the whole process.
 */
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <atomic>

namespace engine {

namespace Time {
float deltaTime() { return Engine::Current().time.deltaTime; }
float unscaledDeltaTime() { return Engine::Current().time.unscaledDeltaTime; }
float timeScale() { return Engine::Current().time.timeScale; }
// Time cannot run backwards: a scale of -0.5 is stored as 0.
void SetTimeScale(float scale) { Engine::Current().time.timeScale = scale < 0 ? 0 : scale; }
double time() { return Engine::Current().time.time; }
double unscaledTime() { return Engine::Current().time.unscaledTime; }
long long frameCount() { return Engine::Current().time.frameCount; }
double realtimeSinceStartup() {
  Engine& e = Engine::Current();
  return e.monotonicClock().Seconds() - e.startMonotonic();
}
}  // namespace Time

namespace Application {
ApplicationState& State() { return Engine::Current().app; }
void Quit() { Engine::Current().RequestQuit(); }
void QuitWithError(int exitCode) {
  Engine& e = Engine::Current();
  // The first non-zero exit code wins; a later error still requests the quit but does not hide the
  // earlier code.
  if (e.app.exitCode == 0) e.app.exitCode = exitCode;
  e.RequestQuit();
}
bool isQuitting() { return Engine::Current().app.isQuitting; }
}  // namespace Application

namespace detail {
EventToken NextEventToken() {
  // Atomic, so concurrent callers get different tokens; counting starts at 1.
  static std::atomic<EventToken> next{1};
  return next++;
}
}  // namespace detail

}  // namespace engine
