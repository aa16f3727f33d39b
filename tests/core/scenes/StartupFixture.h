#pragma once
// The start-up scenes with the shipped configuration, a scriptable time source and a game-room
// manager that records its set-up.
#include <string>
#include <vector>

#include "core/StartupHooks.h"
#include "core/scenes/GameRoomScene.h"
#include "core/scenes/IGameSetup.h"
#include "core/scenes/LoadingController.h"
#include "core/scenes/builders/StartupScenes.h"
#include "engine/core/Engine.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

namespace startup_test {

class RecordingGameManager : public engine::Component, public IGameSetup {
 public:
  int setups = 0;
  engine::Routine ManageGameSetup() override {
    ++setups;
    co_return;
  }
};

struct StartupFixture {
  testsupport::TestEngine t;
  engine::Ref<testsupport::FakeTimeSource> source;
  engine::Ref<RecordingGameManager> manager;
  std::vector<std::string> hooked;

  explicit StartupFixture(testsupport::FakeTimeSource::Mode mode = testsupport::FakeTimeSource::Mode::Hold) {
    Game::SceneBuilders::StartupWiring wiring;
    wiring.timeSources = [this, mode] {
      auto* go = engine::GameObject::Create("FakeTimeSource");
      source = go->AddComponent<testsupport::FakeTimeSource>();
      source->mode = mode;
      return std::vector<engine::GameObject*>{go};
    };
    wiring.gameRoomContent = [this](engine::Scene&, Game::Scenes::GameRoomScene& room) {
      auto* go = engine::GameObject::Create("GameManager");
      manager = go->AddComponent<RecordingGameManager>();
      room._gameManager = manager.get();
    };
    // The shop's two managers come from a later library; here the hooks only note their turn.
    StartupHooks::Get().ensureDailyQuestManager = [this] { hooked.push_back("DailyQuestManager"); };
    StartupHooks::Get().ensureShopController = [this] { hooked.push_back("ShopController"); };
    Game::SceneBuilders::RegisterStartupScenes(t->scenes, std::move(wiring));
    t->scenes.LoadScene(0);
  }

  engine::Scene* Scene(const std::string& name) { return t->scenes.GetSceneByName(name); }
  bool GameRoomActive() {
    engine::Scene* active = t->scenes.GetActiveScene();
    return active && active->name() == "GameRoom";
  }
  // Found, never created: asking the singleton before the loading scene is open would make one.
  Game::LoadingController* Loading() { return engine::FindObjectOfType<Game::LoadingController>(); }
  float Fill() { return Loading()->_progressBarFill->fillAmount(); }
};

}  // namespace startup_test
