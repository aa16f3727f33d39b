#pragma once
// Frame time of the current engine, read the way game code expects (Time::deltaTime() ...).
namespace engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;  // scaled game time since start
  double unscaledTime = 0;
  long long frameCount = 0;
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float scale);
double time();
double unscaledTime();
long long frameCount();
// Seconds since the engine started, on the engine's monotonic clock.
double realtimeSinceStartup();
}  // namespace Time

}  // namespace engine
