#include "screens/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

int SaveFiles(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".dat") ++n;
  return n;
}

struct TutorialGate : ::testing::Test {
  testsupport::TestEngine t;
  std::unique_ptr<testsupport::ContentOverride> content;
  TutorialManager* manager = nullptr;

  void Start(bool tutorialsOn) {
    content = std::make_unique<testsupport::ContentOverride>(t);
    content->Edit("tuning.json", [tutorialsOn](nlohmann::json& j) { j["_showTutorial"] = tutorialsOn; });
    t->app.persistentDataPath = t.dataDir().string();
    testsupport::MakeTimeValid(t);
    UserPreferences::Instance();
    manager = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  }
  UserPreferences& prefs() { return *UserPreferences::Instance(); }
  TutorialSaveData& record() { return *prefs().tutorialSaveData(); }
};

TEST_F(TutorialGate, TutorialsOffOpenTheGateAndLetTheBoardDropExtraItems) {
  Start(false);
  GameAction::TryStartTutorial.Invoke();
  EXPECT_TRUE(prefs().canSave());
  EXPECT_TRUE(prefs().playerData()->_canDropExtraItems);
  EXPECT_TRUE(fs::exists(t.dataDir() / "userPreferences.dat"));
  EXPECT_TRUE(manager->TutorialCompleted(TutorialType::Shop));  // every tutorial counts as done
}

TEST_F(TutorialGate, WithTutorialsOnTheGateOpensOnlyWhenNoTutorialIsDueAndThenEveryFileIsWritten) {
  struct Case {
    const char* name;
    std::vector<std::string> completed;
    std::string started;
    bool open;
    std::optional<TutorialType> shown;
  };
  const Case cases[] = {
      {"first play", {}, "", false, std::nullopt},
      {"a tutorial still marked as started", {"Merging"}, "TownBuild", false, TutorialType::TownBuild},
      {"the last one chains on", {"Merging"}, "", false, TutorialType::NPC},
      {"nothing due", {"Merging", "NPC"}, "", true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TestEngine local;
    testsupport::ContentOverride tutorialsOn(local);
    tutorialsOn.Edit("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = true; });
    local->app.persistentDataPath = local.dataDir().string();
    testsupport::MakeTimeValid(local);
    auto& p = *UserPreferences::Instance();
    auto* m = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    m->Register(TutorialType::Merging, {false, TutorialType::NPC});
    m->Register(TutorialType::NPC, {});
    p.tutorialSaveData()->_completedTutorialsIds = c.completed;
    p.tutorialSaveData()->startedTutorial = c.started;
    m->SetupTutorial();
    EXPECT_EQ(p.canSave(), c.open);
    EXPECT_EQ(m->shownTutorial, c.shown);
    EXPECT_EQ(SaveFiles(local.dataDir()), c.open ? 14 : 0);
  }
}

TEST_F(TutorialGate, CompletingATutorialWritesEverythingAndAChainedOneClosesTheGateAgain) {
  Start(true);
  manager->Register(TutorialType::Merging, {true, TutorialType::NPC});
  manager->Register(TutorialType::NPC, {});
  EXPECT_FALSE(manager->TryStartTutorial(TutorialType::Shop));  // not registered
  ASSERT_TRUE(manager->TryStartTutorial(TutorialType::Merging));
  EXPECT_FALSE(prefs().canSave());  // opened for that one write only
  EXPECT_EQ(SaveFiles(t.dataDir()), 1);
  EXPECT_EQ(record().startedTutorial, "Merging");

  manager->ComepleteTutorial(TutorialType::Merging);
  EXPECT_EQ(record().startedTutorial, "");
  EXPECT_EQ(record()._completedTutorialsIds, (std::vector<std::string>{"Merging"}));
  EXPECT_EQ(SaveFiles(t.dataDir()), 14);
  EXPECT_FALSE(prefs().canSave());
  EXPECT_EQ(manager->shownTutorial, TutorialType::NPC);
  EXPECT_FALSE(manager->TryStartTutorial(TutorialType::Merging));  // done

  manager->ComepleteTutorial(TutorialType::NPC);
  EXPECT_TRUE(prefs().canSave());
}

}  // namespace
