/*
 * Runs the real start-up scenes from the launcher to the game room and checks what is created,
 * what the player sees and what happens when something stalls or fails. StartupFixture loads the
 * first scene in its constructor and puts a scriptable time source and a set-up counter in place,
 * so a test only steps frames and decides when time arrives or an asset fails. Conditions are set
 * before the frame that reads them, and waits have a step limit, so a start-up that hangs fails
 * the test and does not block it.
 */
#include <gtest/gtest.h>

#include "core/assets/WorldLoader.h"
#include "core/audio/AudioController.h"
#include "core/database/GameData.h"
#include "core/scenes/SceneController.h"
#include "core/scenes/SceneManagement.h"
#include "core/scenes/SmallComponents.h"
#include "core/time/TimeManager.h"
#include "core/save/UserPreferences.h"
#include "core/localization/Localization.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/core/Engine.h"
#include "tests/core/scenes/StartupFixture.h"

namespace {

using startup_test::StartupFixture;

// The order is checked in two parts: four managers through their log lines and two through the
// fixture's hooks.
TEST(StartupScenes, LauncherSetsTheDeviceUpCreatesTheSixManagersInOrderAndOpensTheThreeScenes) {
  StartupFixture f;
  ASSERT_TRUE(f.t.StepUntil([&] { return f.GameRoomActive(); }, 600));

  const auto& app = f.t->app;
  EXPECT_FALSE(app.multiTouchEnabled);
  EXPECT_EQ(app.vSyncCount, 0);
  EXPECT_EQ(app.targetFrameRate, 120);
  EXPECT_EQ(app.sleepTimeout, engine::SleepTimeout::NeverSleep);

  std::vector<std::string> created;
  for (const auto& line : f.t.log().Lines()) {
    const std::string prefix = "[Singleton] An instance of ";
    // Takes the word after the prefix: a line that begins "[Singleton] An instance of GameData "
    // yields "GameData".
    if (line.text.rfind(prefix, 0) == 0) created.push_back(line.text.substr(prefix.size(), line.text.find(' ', prefix.size()) - prefix.size()));
  }
  // Guards the begin() + 4 below. Singletons created later also log such a line, so only the first
  // four are compared.
  ASSERT_GE(created.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(created.begin(), created.begin() + 4),
            (std::vector<std::string>{"GameData", "UserPreferences", "AssetLoader", "WorldLoader"}));
  EXPECT_EQ(f.hooked, (std::vector<std::string>{"DailyQuestManager", "ShopController"}));
  ASSERT_NE(AudioController::instance(), nullptr);  // the sound player lives from the first scene on

  std::vector<std::string> open;
  for (int i = 0; i < f.t->scenes.sceneCount(); ++i) open.push_back(f.t->scenes.GetSceneAt(i)->name());
  // The launcher is missing from this list, so it must have been unloaded by the time the game
  // room is active.
  EXPECT_EQ(open, (std::vector<std::string>{"SceneManagement", "LoadingScene", "GameRoom"}));

  // Only the scene-management camera renders: the loading scene's is gone, the game room's is off.
  auto* management = engine::FindObjectOfType<Game::Scenes::SceneManagement>();
  ASSERT_NE(management, nullptr);
  EXPECT_TRUE(management->sceneCamera->enabled());
  auto* room = engine::FindObjectOfType<Game::Scenes::GameRoomScene>();
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->sceneCamera->enabled());
  auto* loadingRoot = engine::FindObjectOfType<Game::Scenes::LoadingScene>();
  ASSERT_NE(loadingRoot, nullptr);
  EXPECT_EQ(loadingRoot->sceneCamera.get(), nullptr);
}

// The source is on Hold by default. An active game room is therefore not yet a running one: the
// set-up count stays 0 and the loading screen stays up for as long as no time arrives.
TEST(StartupScenes, TheGameRoomWaitsBehindTheLoadingScreenUntilNetworkTimeIsValid) {
  StartupFixture f;
  ASSERT_TRUE(f.t.StepUntil([&] { return f.GameRoomActive(); }, 600));
  f.t.RunFor(3);
  EXPECT_EQ(f.manager->setups, 0);
  EXPECT_TRUE(f.Loading()->IsShowing());
  auto* room = engine::FindObjectOfType<Game::Scenes::GameRoomScene>();
  EXPECT_FALSE(room->initialized);

  ASSERT_TRUE(f.source->pending());
  f.source->Succeed();
  ASSERT_TRUE(f.t.StepUntil([&] { return room->initialized; }, 10));
  // Exactly 1, so a set-up that ran twice would fail as well.
  EXPECT_EQ(f.manager->setups, 1);
}

TEST(StartupScenes, TheBarClimbsInShortTweensAndStaysAtMostThreeQuartersUntilTheRoomIsActive) {
  StartupFixture f;
  // Loading() gives null until the loading scene exists, so it has to be tested before IsShowing
  // is asked.
  ASSERT_TRUE(f.t.StepUntil([&] { return f.Loading() && f.Loading()->IsShowing(); }, 100));
  EXPECT_FLOAT_EQ(f.Fill(), 0.0f);

  float highestBeforeActive = 0;
  bool sawThird = false;
  bool sawThreeQuarters = false;
  // Goes frame by frame, since the bar may rest at 0.3 or 0.75 only briefly. The break comes
  // before the fill is read, so the frame in which the room becomes active does not count towards
  // the maximum.
  for (;;) {
    f.t.Step();
    if (f.GameRoomActive()) break;
    highestBeforeActive = std::max(highestBeforeActive, f.Fill());
    sawThird = sawThird || std::abs(f.Fill() - 0.3f) < 1e-4f;
    sawThreeQuarters = sawThreeQuarters || std::abs(f.Fill() - 0.75f) < 1e-4f;
    // Ends the loop with a failure if the room does not become active.
    ASSERT_LT(f.t->time.frameCount, 2000);
  }
  EXPECT_TRUE(sawThird);
  EXPECT_TRUE(sawThreeQuarters);
  EXPECT_LE(highestBeforeActive, 0.75f + 1e-4f);
  // The step to 0.8 is a 0.1-s tween started when the room became active.
  f.t.RunFor(0.05);
  // The bar is halfway through the tween from 0.75 to 0.8, and the further 0.1 s below takes it
  // past the end.
  EXPECT_GT(f.Fill(), 0.75f);
  EXPECT_LT(f.Fill(), 0.8f);
  f.t.RunFor(0.1);
  EXPECT_FLOAT_EQ(f.Fill(), 0.8f);
}

// The cases follow 0.3 plus half the progress: 0.6 gives 0.3 + 0.3 = 0.6. A progress of 1.0 would
// give 0.8, which the cap brings down to 0.75.
TEST(StartupScenes, HeldLoadFillFollowsProgressAndCapsAtThreeQuarters) {
  const std::pair<float, float> cases[] = {{0.0f, 0.3f}, {0.3f, 0.45f}, {0.6f, 0.6f}, {0.9f, 0.75f}, {1.0f, 0.75f}};
  for (auto [progress, fill] : cases) EXPECT_FLOAT_EQ(Game::SceneController::HeldLoadFill(progress), fill) << progress;
}

TEST(StartupScenes, ANewGameLoadsTheFirstWorldAndAContinuedGameTheWorldOfThePlayerRecord) {
  testsupport::TestEngine t;
  testsupport::MakeTimeValid(t);
  const auto* root = GameData::Instance()->DatabaseReferences;
  ASSERT_NE(root, nullptr);
  const auto& worlds = root->WorldsContainer()->Items;
  ASSERT_GE(worlds.size(), 2u);
  auto& player = *UserPreferences::Instance()->playerData();
  EXPECT_EQ(Game::SceneController::ChooseWorld(root), worlds.front());

  // Both fields are set on the live player record, which ChooseWorld consults at each call. The
  // second world is used because the first is also the answer for a new game and would prove
  // nothing.
  player._IsWorldConfigured = true;
  player._worldName = worlds[1]->Name;
  EXPECT_EQ(Game::SceneController::ChooseWorld(root), worlds[1]);
}

TEST(StartupScenes, AWorldAssetThatNeverLoadsEndsOnAnErrorInsteadOfAnEndlessLoadingScreen) {
  StartupFixture f;
  // The first world's merge-screen background is broken for good.
  f.t.Step();
  const auto* root = GameData::Instance()->DatabaseReferences;
  const std::string key = root->WorldsContainer()->Items.front()->BackgroundWorldMergingGridReference().key;
  // Has to happen before the start-up asks for this asset, hence after a single frame. The key is
  // kept because the log must name the asset that failed.
  engine::Assets().SetFailing(key, true);
  f.t.RunFor(2);
  EXPECT_FALSE(f.GameRoomActive());
  EXPECT_TRUE(f.t.log().Contains(engine::LogLevel::Error, "did not load"));
  EXPECT_TRUE(f.t.log().Contains(engine::LogLevel::Error, key));
  auto* error = f.Loading()->_errorText.get();
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->gameObject()->activeInHierarchy());
  EXPECT_FALSE(error->text().empty());
}

// Each pass builds a fixture of its own, so the second language starts from a new engine and a new
// start-up.
TEST(StartupScenes, TheLoadingFailureIsShownInThePlayersLanguage) {
  for (const char* language : {"English", "Polish"}) {
    SCOPED_TRACE(language);
    StartupFixture f;
    // Set before the first frame is stepped, so the language is in place when the start-up goes
    // on.
    f.t->app.systemLanguage = language;
    f.t.Step();
    const auto* root = GameData::Instance()->DatabaseReferences;
    engine::Assets().SetFailing(root->WorldsContainer()->Items.front()->BackgroundWorldMergingGridReference().key, true);
    f.t.RunFor(2);
    auto* error = f.Loading()->_errorText.get();
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->gameObject()->activeInHierarchy());
    // This comparison alone would also hold if the translation were missing or the wrong language
    // were active, as both sides use the same lookup. The two checks after it rule that out.
    EXPECT_EQ(error->text(), Localization::GetTranslation(Game::LoadingController::kLoadingFailedKey));
    EXPECT_EQ(error->text().find(Localization::MissingTranslationPrefix), std::string::npos);
    EXPECT_EQ(engine::LocalizationSettings::Current().SelectedLocale()->code,
              std::string(language) == "Polish" ? "pl" : "en");
  }
}

TEST(StartupScenes, ALongWaitForNetworkTimeIsExplainedOnTheLoadingScreenAndOnceInTheLog) {
  StartupFixture f;  // the time source never answers until told
  ASSERT_TRUE(f.t.StepUntil([&] { return f.GameRoomActive(); }, 600));
  auto* waiting = f.Loading()->_waitingText.get();
  ASSERT_NE(waiting, nullptr);
  // Stops one second short of the limit; the two seconds that follow end one second beyond it.
  f.t.RunFor(Game::Scenes::GameRoomScene::kWaitingNoticeSeconds - 1);
  EXPECT_FALSE(waiting->gameObject()->activeInHierarchy());  // a short wait needs no words
  f.t.RunFor(2);
  EXPECT_TRUE(waiting->gameObject()->activeInHierarchy());
  EXPECT_EQ(waiting->text(), Localization::GetTranslation(Game::LoadingController::kWaitingForTimeKey));
  EXPECT_EQ(waiting->text().find(Localization::MissingTranslationPrefix), std::string::npos);
  // Another 30 s of waiting must add no further log line, so both counts stay at 1.
  f.t.RunFor(30);
  EXPECT_EQ(f.t.log().Count("--ntp-host"), 1);
  EXPECT_EQ(f.t.log().Count("tools/local-time-server"), 1);
  EXPECT_EQ(f.manager->setups, 0);

  // Time arrives: the notice goes and the set-up runs.
  ASSERT_TRUE(f.t.StepUntil([&] {
    // Succeed is called only while a request is open, and the condition is tried again on each
    // step, so it does not matter whether one is pending right now.
    if (f.source->pending()) f.source->Succeed();
    return f.manager->setups == 1;
  }, 3000));
  EXPECT_FALSE(waiting->gameObject()->activeInHierarchy());
}

// The fixture's wiring runs again on the second start and points f.manager at the new manager,
// whose count begins at 0. A count of 1 after the restart therefore means one set-up for this
// start, not two in total.
TEST(StartupScenes, RestartRunsTheStartUpAgainFromTheFirstScene) {
  StartupFixture f(testsupport::FakeTimeSource::Mode::Succeed);
  ASSERT_TRUE(f.t.StepUntil([&] { return f.manager && f.manager->setups == 1; }, 1000));
  auto* clock = TimeManager::Instance.get();
  engine::GameObject::Create("RestartButton")->AddComponent<RestartButton>()->OnButtonClicked();
  f.t.Step();
  EXPECT_EQ(f.t->scenes.GetActiveScene()->name(), "Launcher");
  // GameRoomActive is part of the condition because a count of 1 alone could still come from the
  // manager of the first start.
  ASSERT_TRUE(f.t.StepUntil([&] { return f.GameRoomActive() && f.manager && f.manager->setups == 1; }, 1000));
  std::vector<std::string> open;
  for (int i = 0; i < f.t->scenes.sceneCount(); ++i) open.push_back(f.t->scenes.GetSceneAt(i)->name());
  EXPECT_EQ(open, (std::vector<std::string>{"SceneManagement", "LoadingScene", "GameRoom"}));
  EXPECT_TRUE(f.Loading()->_progressBarFill);  // the new loading screen is wired
  // Comparing with the pointer saved before the restart shows that it is the same object, and the
  // count below that no second one was made beside it.
  EXPECT_EQ(TimeManager::Instance.get(), clock);  // the game clock lives on; no second one
  EXPECT_EQ(engine::FindObjectsOfType<TimeManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<AudioController>().size(), 1u);
}

}  // namespace
