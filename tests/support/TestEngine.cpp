/*
 * Sets up an engine on fake clocks with its own data folder, and tears it down again. Steps and
 * RunFor advance through Step, which keeps clocks and frames together. A static count of live
 * instances decides when the shared event hubs are emptied.
 */
#include "tests/support/TestEngine.h"

#include <random>

#include "core/AudioActions.h"
#include "core/GameAction.h"
#include "core/ShopActions.h"
#include "core/UI_Actions.h"
#include "shop/wheel/WheelOfFortuneActions.h"

namespace testsupport {

void TestEngine::ClearEventHubs() {
  GameAction::ClearAll();
  UI_Actions::ClearAll();
  ShopActions::ClearAll();
  AudioActions::ClearAll();
  WheelOfFortune::WheelOfFortuneActions::ClearAll();
}

TestEngine::TestEngine() {
  // A second engine inside one case (a restart) keeps what the case has added so far.
  if (alive_++ == 0) ClearEventHubs();
  engine_ = std::make_unique<engine::Engine>();
  device_ = std::make_shared<engine::FakeDeviceClock>(kStartTicks);
  mono_ = std::make_shared<engine::FakeMonotonicClock>();
  engine_->SetDeviceClock(device_);
  engine_->SetMonotonicClock(mono_);
  engine_->random.Seed(12345);
  capture_ = std::make_unique<engine::LogCapture>(engine_->log);
  std::random_device rd;
  // Random numbers in the name keep test processes running side by side apart.
  dataDir_ = std::filesystem::temp_directory_path() /
             ("lanternfield-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dataDir_);
  engine_->app.persistentDataPath = dataDir_.string();
  engine_->settings.Set("dataDir", dataDir_.string());
}

TestEngine::~TestEngine() {
  // The capture was built on the engine's log, so it goes first.
  capture_.reset();
  engine_.reset();
  // After the engine: its objects' OnDestroy may still remove their handlers.
  if (--alive_ == 0) ClearEventHubs();
  std::error_code ec;
  // With an error code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(dataDir_, ec);
}

void TestEngine::Step(float dt) {
  // Clocks move before the tick, so the frame's code reads the new time.
  mono_->Advance(dt);
  device_->AdvanceSeconds(dt);
  engine_->Tick(dt);
}

void TestEngine::Steps(int n, float dt) {
  for (int i = 0; i < n; ++i) Step(dt);
}

void TestEngine::RunFor(double seconds, float dt) {
  // The 1e-9 slack keeps rounding in the summed time from costing an extra frame.
  double end = engine_->time.unscaledTime + seconds - 1e-9;
  while (engine_->time.unscaledTime < end) Step(dt);
}

}  // namespace testsupport
