#pragma once
// The game room's manager on the shipped content, with network time from a scriptable source
// that answers with the device clock, frames of 1/8 s (so every game time is exact), the save gate
// open, and the managers of later parts answering through recorders: every stand-in and seam
// call lands in one ordered list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameAction.h"
#include "core/database/EnumNames.h"
#include "core/UI_Actions.h"
#include "core/audio/AudioController.h"
#include "core/audio/GameSounds.h"
#include "core/audio/builders/AudioControllerBuilder.h"
#include "engine/audio/AudioSource.h"
#include "core/database/GameData.h"
#include "core/save/SaveFiles.h"
#include "core/save/UserPreferences.h"
#include "core/scenes/LoadingController.h"
#include "core/time/TimeManager.h"
#include "engine/core/GameObject.h"
#include "progression/GameManager.h"
#include "progression/GameManagerSeams.h"
#include "progression/StandInCalls.h"
#include "progression/skins/AllLevelsCompletedManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "progression/town/TownManager.h"
#include "progression/town/builders/TownBuilders.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

namespace gameroom_test {

inline constexpr float kFrame = 0.125f;

struct GameRoom {
  testsupport::TestEngine t;
  testsupport::TimeRig rig;
  std::unique_ptr<testsupport::ContentOverride> content;
  engine::Ref<GamePlay::GameManager> manager;
  std::vector<std::string>& calls = StandInCalls::Get().calls;
  std::vector<std::pair<CurrencyType, int>> coinsAdded;
  float barAtDailyQuests = -1;

  GameRoom() {
    auto& seams = GamePlay::GameManagerSeams::Get();
    seams.onGameStarted = [this] { calls.push_back("AnalyticsController.OnGameStarted"); };
    GameAction::CurrencyAdded.Add([this](CurrencyType type, int count) {
      coinsAdded.emplace_back(type, count);
      calls.push_back(std::string("CurrencyAdded ") + EnumName(type));
    });
    seams.setupDailyQuests = [this] {
      barAtDailyQuests = Loading().progressBarTarget();
      calls.push_back("DailyQuestManager.Setup");
    };
    seams.manageMaxRewarded = [this] { calls.push_back("AdsController.ManageMaxRewarded"); };
    seams.adsShouldCount = [this](bool value) { calls.push_back(std::string("AdsController.ShouldCount=") + (value ? "true" : "false")); };
    seams.initBackToGameNotification = [this] { calls.push_back("NotificationController.InitBackToGameNotification"); };
    seams.showMiniGamePopups = [this] { calls.push_back("MiniGameManager.ShowPopups"); };
    // The bonus-skin popups note themselves; the progress text shows when it was refreshed.
    auto* skins = AllLevelsCompletedManager::Instance();
    skins->_allLevelsCompletedPopUpTemplate = "test/all-worlds-completed";
    skins->_bonusSkinPopUp = "test/bonus-skin";
    auto& templates = engine::Engine::Current().templates;
    templates.Register(skins->_allLevelsCompletedPopUpTemplate, [this](engine::Transform* parent) {
      calls.push_back("AllWorldsCompletedPopUp");
      return engine::GameObject::Create("AllWorldsCompletedPopUp", parent);
    });
    templates.Register(skins->_bonusSkinPopUp, [this](engine::Transform* parent) {
      calls.push_back("BonusSkinPopUp");
      return engine::GameObject::Create("BonusSkinPopUp", parent);
    });
    skins->_progressTextMesh = engine::GameObject::Create("SkinProgressText")->AddComponent<engine::Text>();
  }
  // The bonus-skin progress as the town shows it; empty until the manager first refreshes it.
  std::string SkinProgressText() const {
    auto* skins = AllLevelsCompletedManager::Instance();
    return skins && skins->_progressTextMesh ? skins->_progressTextMesh->text() : std::string();
  }
  ~GameRoom() {
    GameAction::ClearAll();
    UI_Actions::ClearAll();
  }

  // Content with a change to one of its files; before Clock().
  void EditContent(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
    if (!content) content = std::make_unique<testsupport::ContentOverride>(t);
    content->Edit(file, change);
  }

  // Valid network time on a whole second, the save gate open and the loading screen showing.
  void Clock() {
    Game::SceneBuilders::BuildAudioController(Game::GameSoundClips());
    rig = testsupport::BuildTimeRig(t);
    t.Step(kFrame);
    Prefs().canSave(true);
    Loading().ShowLoading(Game::LoadingController::LoadingType::ProgressBar);
  }
  // A saved game: `change` edits the records, then every file is written, so the manager reads
  // them back when it is created.
  template <class F>
  void Saved(F change) {
    change(Prefs());
    Prefs().SaveAll();
  }
  GamePlay::GameManager& Create() {
    Town::Builders::RegisterTownTemplates();
    auto* town = engine::GameObject::Create("TownManager")->AddComponent<Town::TownManager>();
    manager = engine::GameObject::Create("GameManager")->AddComponent<GamePlay::GameManager>();
    manager->_townManager = town;
    return *manager;
  }
  void StartSetUp() { manager->StartRoutine(manager->ManageGameSetup()); }
  // Creates the manager, runs its set-up and steps until it is done with it.
  void SetUp() {
    if (!manager) Create();
    StartSetUp();
    ASSERT_TRUE(StepUntil([&] { return manager->Initialized() && !Loading().IsShowing(); }));
    Steps(2);
  }
  void Steps(int n) { t.Steps(n, kFrame); }
  template <class P>
  bool StepUntil(P pred, int maxFrames = 400) {
    for (int i = 0; i < maxFrames && !pred(); ++i) t.Step(kFrame);
    return pred();
  }

  UserPreferences& Prefs() { return *UserPreferences::Instance(); }
  PlayerData& Player() { return *Prefs().playerData(); }
  Game::LoadingController& Loading() { return *Game::LoadingController::Instance(); }
  const GameWindow::DatabaseReferences& Root() { return *GameData::Instance()->DatabaseReferences; }
  const Worlds::World* World(const std::string& name) {
    for (const auto* w : Root().WorldsContainer()->Items)
      if (w->Name == name) return w;
    return nullptr;
  }
  // The music track playing, or "".
  std::string Music() {
    auto* audio = AudioController::instance();
    auto* music = audio ? audio->transform()->Find("Music") : nullptr;
    auto* source = music ? music->gameObject()->GetComponent<engine::AudioSource>() : nullptr;
    return source && source->isPlaying() && source->clip ? source->clip->name : "";
  }
  engine::DateTime Now() { return TimeManager::Instance->GetActualTime(); }
  void SetOnline(bool online) {
    t->app.internetReachability =
        online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
  }

  // A record as its file holds it now.
  template <class T>
  std::shared_ptr<T> File(const std::string& fileName) {
    SaveFiles files(std::string(SaveFiles::kDefaultKey), [] { return false; });
    std::shared_ptr<T> record;
    files.Load(record, fileName);
    return record;
  }
  // Calls noted since `from`.
  std::vector<std::string> CallsSince(std::size_t from) const {
    return std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end());
  }
};

}  // namespace gameroom_test
