/*
 * Checks when the tutorial manager opens and closes the save gate (`canSave`), and which tutorial
 * it shows next, by reading the preferences, the .dat files on disk and the events raised. A test
 * first sets up the tuning, data path and time, then creates the preferences and the manager, then
 * registers entries and scripts, and only then asks for a start, a completion or a restart. The
 * scripts and event handlers write into lists the test owns, so the order of steps inside one
 * manager call can be checked afterwards. The event hub is global, so handlers that capture test
 * data must be removed before that data goes.
 */
#include "screens/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Analytics.h"
#include "screens/tutorial/TutorialController.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// Looks at the directory itself, not at subdirectories. The tests tell three results apart by this
// count: 0 when nothing was written, 1 when just the start mark was saved, and 14 when the whole
// set was.
int SaveFiles(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".dat") ++n;
  return n;
}

// Compares the whole event text, so the stage name has to be part of the argument. It tells that
// an event was sent at some time, not how often.
bool Sent(const std::string& event) {
  for (const auto& e : engine::Analytics().Events())
    if (e == event) return true;
  return false;
}

// A script that notes when its first step runs and what analytics had been told by then.
class NotingScript : public TutorialController {
 public:
  // Borrowed from the test and used by both hooks without a null check, so it must be set before
  // the script is started or ended.
  std::vector<std::string>* notes = nullptr;
  // A coroutine: the note is written when its first step is run, not when the script is created,
  // which is how a test learns at what point the manager ran it.
  engine::Routine CreateTutorial() override {
    notes->push_back(std::string("first step, stage event sent: ") +
                     (Sent("TUTORIAL_STAGE_COMPLETED: Merging") ? "yes" : "no"));
    // Far longer than the 1.5 s a test here lets pass, so the routine is still running when the
    // test looks, and the tutorial ends through an explicit completion.
    co_await engine::WaitForSeconds(1000);
  }
  void OnTutorialEnd() override { notes->push_back("end action"); }
};

// Shared setup for the manager tests. `Start` has to come first in a test, because `manager` is
// null until then. The engine `t` is declared before the content override, so it is destroyed
// after it.
struct TutorialGate : ::testing::Test {
  testsupport::TestEngine t;
  std::unique_ptr<testsupport::ContentOverride> content;
  TutorialManager* manager = nullptr;
  std::vector<std::string> notes;
  std::vector<std::pair<TutorialType, bool>> shown;
  engine::EventToken shownToken = 0;

  // The tuning flag, data path and time are in place before the preferences and the manager are
  // created. `shown` is filled by a handler added last, so it holds just what is raised after the
  // setup.
  void Start(bool tutorialsOn) {
    content = std::make_unique<testsupport::ContentOverride>(t);
    content->Edit("tuning.json", [tutorialsOn](nlohmann::json& j) { j["_showTutorial"] = tutorialsOn; });
    t->app.persistentDataPath = t.dataDir().string();
    testsupport::MakeTimeValid(t);
    UserPreferences::Instance();
    manager = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    shownToken = GameAction::ShowTutorial.Add([this](TutorialType type, bool loaded) { shown.push_back({type, loaded}); });
  }
  // The handler added in `Start` captures this fixture. Clearing the hub here, while the members
  // still exist, keeps a later event from reaching a dead object.
  ~TutorialGate() override { GameAction::ClearAll(); }
  // The type and the note list are set after AddComponent, so the script is ready for the manager
  // only once this returns.
  NotingScript* Script(TutorialType type) {
    auto* script = engine::GameObject::Create("Script")->AddComponent<NotingScript>();
    script->_tutorialType = type;
    script->notes = &notes;
    return script;
  }
  UserPreferences& prefs() { return *UserPreferences::Instance(); }
  TutorialSaveData& record() { return *prefs().tutorialSaveData(); }
};

TEST_F(TutorialGate, TutorialsOffOpenTheGateAndLetTheBoardDropExtraItems) {
  Start(false);
  manager->Register(TutorialType::Merging, {});
  // Goes through the event rather than the manager's own method, so the test also covers the
  // manager listening for it.
  GameAction::TryStartTutorial.Invoke();
  EXPECT_TRUE(prefs().canSave());
  EXPECT_TRUE(prefs().playerData()->_canDropExtraItems);
  EXPECT_TRUE(fs::exists(t.dataDir() / "userPreferences.dat"));
  EXPECT_TRUE(manager->TutorialCompleted(TutorialType::Merging));  // every tutorial counts as done
  EXPECT_FALSE(manager->TryStartTutorial(TutorialType::Merging));
  EXPECT_FALSE(manager->TryShowTutorial(TutorialType::Merging));
}

// What a restart shows and whether the gate opens, for what the tutorial file holds. Merging
// chains on to NPC, NPC to Shop (which this game room has no script for), Chest to Merging.
TEST_F(TutorialGate, ARestartShowsTheTutorialThatIsDueOrOpensTheGateAndWritesEveryFile) {
  // One row is what the tutorial file holds (`completed`, `started`) and what `SetupTutorial` must
  // make of it.
  struct Case {
    const char* name;
    std::vector<std::string> completed;
    // An empty or unreadable name makes the last known name in `completed` decide, through its
    // chain.
    std::string started;
    // An open gate goes with 14 files and nothing shown. A closed one does not imply a shown
    // tutorial: on first play the gate stays closed and nothing is shown.
    bool open;
    std::optional<TutorialType> shown;
    std::optional<TutorialType> endAction;  // the script told to put its screen back
  };
  // For example, with Merging and Chest completed, Chest is the last and chains to Merging.
  // Merging is done, so nothing is shown, the gate opens, and the end action is raised for Chest,
  // not for Merging.
  const Case cases[] = {
      {"first play", {}, "", false, std::nullopt, std::nullopt},
      {"a tutorial still marked as started", {"Merging"}, "NPC", false, TutorialType::NPC, std::nullopt},
      {"the last one chains on", {"Merging"}, "", false, TutorialType::NPC, std::nullopt},
      {"the last one has no chain", {"Merging", "Shop"}, "", true, std::nullopt, TutorialType::Shop},
      {"the chained one is done already", {"Merging", "Chest"}, "", true, std::nullopt, TutorialType::Chest},
      {"the chained one has no script here", {"Merging", "NPC"}, "", true, std::nullopt, TutorialType::NPC},
      {"a damaged started name counts as none", {"Merging"}, "N\xc3PC\x01", false, TutorialType::NPC, std::nullopt},
      {"a damaged last name: the one before decides", {"Merging", "garbage"}, "", false, TutorialType::NPC,
       std::nullopt},
      {"only unknown names", {"garbage"}, "", true, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own engine, and the file count below reads that engine's directory, so
    // files from an earlier row do not count.
    testsupport::TestEngine local;
    testsupport::ContentOverride tutorialsOn(local);
    tutorialsOn.Edit("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = true; });
    local->app.persistentDataPath = local.dataDir().string();
    testsupport::MakeTimeValid(local);
    auto& p = *UserPreferences::Instance();
    auto* m = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    // The chain is the second value of the entry. The first is false throughout, and a restart
    // follows the chain all the same.
    m->Register(TutorialType::Merging, {false, TutorialType::NPC});
    m->Register(TutorialType::NPC, {false, TutorialType::Shop});
    m->Register(TutorialType::Chest, {false, TutorialType::Merging});
    m->Register(TutorialType::Shop, {});
    std::vector<std::string> notes;
    // Shop has an entry above but gets no script, which is what the row ending in NPC depends on.
    for (TutorialType type : {TutorialType::Merging, TutorialType::NPC, TutorialType::Chest}) {
      auto* script = engine::GameObject::Create("Script")->AddComponent<NotingScript>();
      script->_tutorialType = type;
      script->notes = &notes;
    }
    std::optional<TutorialType> shownNow, endNow;
    // A restart passes true for `loaded`, while a chain followed on completion passes false.
    const auto token = GameAction::ShowTutorial.Add([&](TutorialType type, bool loaded) {
      EXPECT_TRUE(loaded);
      shownNow = type;
    });
    const auto endToken = GameAction::InvokeTutorialEndAction.Add([&](TutorialType type) { endNow = type; });
    // Written straight into the record in memory, after the manager exists and before
    // `SetupTutorial`, which decides from it.
    p.tutorialSaveData()->_completedTutorialsIds = c.completed;
    p.tutorialSaveData()->startedTutorial = c.started;
    m->SetupTutorial();
    // Both handlers capture variables of this loop pass, so they are removed before the pass ends.
    GameAction::ShowTutorial.Remove(token);
    GameAction::InvokeTutorialEndAction.Remove(endToken);
    EXPECT_EQ(p.canSave(), c.open);
    EXPECT_EQ(shownNow, c.shown);
    EXPECT_EQ(endNow, c.endAction);
    EXPECT_EQ(SaveFiles(local.dataDir()), c.open ? 14 : 0);
  }
}

// The NPC script's note is already there when the completion call returns, with no frame run in
// between. It says the stage event had not been sent, yet the event is found right after the call,
// so the next tutorial starts first.
TEST_F(TutorialGate, AChainedTutorialRunsItsFirstStepInsideTheCompletionBeforeTheStageEvent) {
  Start(true);
  TutorialManagerData merging;
  merging.tutorialType = TutorialType::Merging;
  merging.playNextAfterComplete = true;
  merging.nextTutorial = TutorialType::NPC;
  manager->Register(merging);
  manager->Register(TutorialType::NPC, {});
  Script(TutorialType::NPC);

  manager->ComepleteTutorial(TutorialType::Merging);
  EXPECT_EQ(notes, (std::vector<std::string>{"first step, stage event sent: no"}));
  EXPECT_TRUE(Sent("TUTORIAL_STAGE_COMPLETED: Merging"));
  EXPECT_EQ(record()._completedTutorialsIds, (std::vector<std::string>{"Merging"}));
  EXPECT_EQ(SaveFiles(t.dataDir()), 14);  // written between the gate's opening and closing
  EXPECT_FALSE(prefs().canSave());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_pair(TutorialType::NPC, false));

  manager->ComepleteTutorial(TutorialType::NPC);  // the chain's last: the gate stays open
  EXPECT_TRUE(prefs().canSave());
  manager->ComepleteTutorial(TutorialType::NPC);  // again: listed once, written again
  EXPECT_EQ(record()._completedTutorialsIds, (std::vector<std::string>{"Merging", "NPC"}));
}

// The parameter picks why Shop cannot follow Merging: true means it has a script but is already
// completed, false means it has an entry but no script.
struct ChainToATutorialThatCannotRun : TutorialGate, ::testing::WithParamInterface<bool> {};

TEST_P(ChainToATutorialThatCannotRun, LeavesTheGateOpenAndPutsTheScreenBack) {
  const bool nextCompleted = GetParam();  // else it has no script in this room
  Start(true);
  manager->Register(TutorialType::Merging, {false, TutorialType::Shop});
  manager->Register(TutorialType::Shop, {});
  Script(TutorialType::Merging);
  if (nextCompleted) {
    Script(TutorialType::Shop);
    record()._completedTutorialsIds = {"Shop"};
  }
  // The notes must hold the one line from Merging's script ending. A "first step" line would mean
  // that Shop had been started after all.
  manager->ComepleteTutorial(TutorialType::Merging);
  EXPECT_TRUE(prefs().canSave());
  EXPECT_EQ(SaveFiles(t.dataDir()), 14);
  EXPECT_EQ(notes, (std::vector<std::string>{"end action"}));
  EXPECT_TRUE(shown.empty());
}

INSTANTIATE_TEST_SUITE_P(NextDoneOrWithoutScript, ChainToATutorialThatCannotRun, ::testing::Bool());

TEST_F(TutorialGate, StartOnRequestMarksTheStartOnceAndIgnoresASecondRequest) {
  Start(true);
  // Closed by hand, so that the single file written further down shows the gate was opened for
  // that write and closed again.
  prefs().canSave(false);
  manager->Register(TutorialType::BagColdown, {true, std::nullopt});
  Script(TutorialType::BagColdown);
  EXPECT_FALSE(manager->TryStartTutorial(TutorialType::Shop));  // no entry
  // An entry that no script here runs is never pending: what waits on it is not held open.
  manager->Register(TutorialType::Skins, {true, std::nullopt});
  EXPECT_FALSE(manager->TryStartTutorial(TutorialType::Skins));
  EXPECT_FALSE(manager->IsPending(TutorialType::Skins));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(SaveFiles(t.dataDir()), 0);  // and no start mark
  ASSERT_TRUE(manager->TryStartTutorial(TutorialType::BagColdown));
  EXPECT_FALSE(manager->TryStartTutorial(TutorialType::BagColdown));  // waiting for its start
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_FALSE(prefs().canSave());  // opened for that one write only
  EXPECT_EQ(SaveFiles(t.dataDir()), 1);
  EXPECT_EQ(record().startedTutorial, "BagColdown");

  t.RunFor(1.5);  // the script's start delay: it now runs
  EXPECT_EQ(notes.size(), 1u);
  // The unchanged note count shows that the refused request did not run the first step a second
  // time.
  EXPECT_FALSE(manager->TryStartTutorial(TutorialType::BagColdown));  // running
  EXPECT_EQ(notes.size(), 1u);

  // Completion also clears the start mark; left in the record, it would make a restart show this
  // tutorial again.
  manager->ComepleteTutorial(TutorialType::BagColdown);
  EXPECT_EQ(record().startedTutorial, "");
  EXPECT_TRUE(manager->TutorialCompleted(TutorialType::BagColdown));
  EXPECT_FALSE(manager->TryStartTutorial(TutorialType::BagColdown));  // done
}

TEST_F(TutorialGate, CompletionsOfTheChestAndCollectionTutorialsUnlockWhatTheyTeach) {
  Start(true);
  int wholeTutorial = 0;
  const auto token = GameAction::CompletedWholeTutorial.Add([&] { ++wholeTutorial; });
  // Cleared first, so that the true found below can only come from the Chest completion.
  prefs().playerData()->_canDropExtraItems = false;
  manager->ComepleteTutorial(TutorialType::Chest);  // no entry: side effects and the event only
  EXPECT_TRUE(prefs().playerData()->_canDropExtraItems);
  EXPECT_EQ(SaveFiles(t.dataDir()), 0);
  EXPECT_TRUE(Sent("TUTORIAL_STAGE_COMPLETED: Chest"));

  // With an entry, the completion does save: the count goes from 0 after Chest to 14 here.
  manager->Register(TutorialType::Collection, {});
  manager->ComepleteTutorial(TutorialType::Collection);
  EXPECT_EQ(wholeTutorial, 1);
  EXPECT_TRUE(prefs().playerData()->_collectionTutorialShown);
  EXPECT_EQ(SaveFiles(t.dataDir()), 14);
  // The handler refers to a local counter, and the fixture clears the hub only after the test body
  // has ended, so it is removed here.
  GameAction::CompletedWholeTutorial.Remove(token);
  EXPECT_TRUE(manager->TutorialCompleted(TutorialType::Skins));  // none in this game: nothing waits on it
}

}  // namespace
