/*
 * Brings up the game room in a coroutine: it waits for a valid clock, runs the game manager's
 * setup, lets one more frame pass and then sets initialized.
 */
#include "core/scenes/GameRoomScene.h"

#include "core/scenes/LoadingController.h"
#include "core/time/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Game::Scenes {

namespace {
// The hint is for the developer or tester at the terminal: once a run is enough, also when the
// start-up runs again.
struct WaitingForTimeHint {
  bool logged = false;
};
}  // namespace

void GameRoomScene::Start() { StartRoutine(Initialize()); }

// Waits in two stages. The first ends on a valid clock or after kWaitingNoticeSeconds, so a quick
// answer shows no notice; the second has no time limit.
engine::Routine GameRoomScene::WaitForNetworkTime() {
  engine::Ref<TimeManager> clock = TimeManager::Instance;
  auto valid = [clock] { return clock && clock->IsValid(); };
  const double since = engine::Time::unscaledTime();
  co_await engine::WaitUntil(
      [valid, since] { return valid() || engine::Time::unscaledTime() - since >= kWaitingNoticeSeconds; });
  if (valid()) co_return;

  // The logged flag lives in an engine service, not in the scene, so a new scene object does not
  // repeat the hint. The on-screen notice below is shown each time.
  if (auto& hint = engine::Engine::Current().Service<WaitingForTimeHint>(); !hint.logged) {
    hint.logged = true;
    engine::Log::Warning("Still waiting for network time after " + std::to_string(static_cast<int>(kWaitingNoticeSeconds)) +
                         " s: no time source has answered. The game starts once one does. Without internet, "
                         "serve time on loopback with tools/local-time-server and pass the option it prints, "
                         "for example --ntp-host 127.0.0.1:11123.");
  }
  if (auto* loading = LoadingController::Instance()) loading->ShowWaitingForTime(true);
  co_await engine::WaitUntil(valid);
  if (auto* loading = LoadingController::Instance()) loading->ShowWaitingForTime(false);
}

engine::Routine GameRoomScene::Initialize() {
  co_await WaitForNetworkTime();
  // The cast gives null both for a missing manager and for one that does not implement IGameSetup.
  // Either way the error is logged and initialized is still set below.
  if (auto* setup = dynamic_cast<IGameSetup*>(_gameManager.get())) {
    co_await setup->ManageGameSetup();
  } else {
    engine::Log::Error("The game room has no game manager; the game cannot be set up");
  }
  co_await engine::NextFrame();
  initialized = true;
}

}  // namespace Game::Scenes
