/*
 * Opens the merge screen from its template and checks the order in which its parts are set up and
 * the ways it closes. The links to other parts of the game are replaced by callbacks that append a
 * word to `calls`, so a whole sequence can be compared as one list. The templates have to be
 * registered before Open, and the list is read after an engine step. A closed screen shows in the
 * MergingPanelClosed event and in a Ref that turns false.
 */
#include "board/builders/MergeScreenBuilder.h"

#include <gtest/gtest.h>

#include "board/bagbar/UIBags.h"
#include "board/builders/BoardTemplates.h"
#include "board/mergescreen/MergeScreenLinks.h"
#include "board/mergescreen/MergingController.h"
#include "board/mergescreen/UI_MergingPanel.h"
#include "engine/ui/Button.h"
#include "core/UI_Actions.h"
#include "tests/board/support/BoardFixture.h"

namespace boardtest {
namespace {

class MergeScreenTest : public BoardFixture {
 protected:
  std::vector<std::string> calls;
  MergingController* registered = nullptr;

  void SetUp() override {
    // The base set-up comes first because it clears GameAction; a quest listener added earlier
    // would be lost.
    BoardFixture::SetUp();
    auto& links = MergeScreenLinks::Current();
    links.registerRoot = [this](MergingController* root) { registered = root; };
    links.tryStartTutorial = [this] { calls.push_back("tutorial"); };
    links.questGiverBeforeQuestLoad = [this] { calls.push_back("quest giver"); };
    links.backpackSetup = [this] { calls.push_back("backpack setup"); };
    links.backpackShow = [this](bool show) { calls.push_back(show ? "backpack shown" : "backpack hidden"); };
    links.treasureBagSetup = [this] { calls.push_back("treasure bag"); };
    GameAction::QuestShouldCheck.Add([this] { calls.push_back("quests"); });
  }
  void TearDown() override {
    // The base class clears only GameAction. Tests add UI_Actions listeners that capture local
    // variables by reference, so these must not outlive the test.
    UI_Actions::ClearAll();
    BoardFixture::TearDown();
  }
  MergingController* Open() {
    auto* go = engine::Instantiate(Grids::MergeScreenBuilder::kTemplate, board->transform());
    return go->GetComponent<MergingController>();
  }
};

TEST_F(MergeScreenTest, OpeningHandsTheRootOverAndSetsThePartsUpInOrder) {
  Game::SceneBuilders::RegisterBoardTemplates(*t);
  MergingController* root = Open();
  // No step has run yet: the root is handed over while the template is being instantiated.
  EXPECT_EQ(registered, root);
  ASSERT_NE(root->worldMergingGridController(), nullptr);
  ASSERT_NE(root->uIBags(), nullptr);
  EXPECT_EQ(root->uIBags()->GetBags().size(), 3u);
  t.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"tutorial", "quest giver", "backpack setup", "treasure bag", "quests"}));
  EXPECT_TRUE(UserPreferences::Instance()->playerData()->_IsUIBagsConfigured);
}

TEST_F(MergeScreenTest, ATownRequestClosesTheScreenOnce) {
  Game::SceneBuilders::RegisterBoardTemplates(*t);
  MergingController* root = Open();
  t.Step();
  int closed = 0;
  UI_Actions::MergingPanelClosed.Add([&] { ++closed; });
  engine::Ref<MergingController> ref(root);
  UI_Actions::ShowTownUI.Invoke();
  t.Step();
  // The screen is gone by now, so a second request must not raise the count above 1.
  UI_Actions::ShowTownUI.Invoke();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ref);
}

TEST_F(MergeScreenTest, TheBackToTownButtonClosesTheScreen) {
  Game::SceneBuilders::RegisterBoardTemplates(*t);
  MergingController* root = Open();
  t.Step();
  int closed = 0;
  UI_Actions::MergingPanelClosed.Add([&] { ++closed; });
  engine::Ref<MergingController> ref(root);
  root->backToTownButton()->Press();
  t.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ref);
}

TEST_F(MergeScreenTest, HidingTheBackpackSkipsItsSetUp) {
  Game::SceneBuilders::RegisterBoardTemplates(*t);
  MergingController* root = Open();
  t.Step();
  // Drops the entries made by opening, leaving only those of the ShowBackpack calls below.
  calls.clear();
  root->ShowBackpack(false);
  EXPECT_EQ(calls, std::vector<std::string>{"backpack hidden"});
  root->ShowBackpack(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"backpack hidden", "backpack setup", "backpack shown"}));
}

}  // namespace
}  // namespace boardtest
