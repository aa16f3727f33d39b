// A first game's first quest, played through the real scenes and input: two merges make the
// quest giver's first quest ready, the give button hands it in, and the saves hold the quest
// completed, the next one started, the stars paid and the items gone; a restart shows the same.
#include <gtest/gtest.h>


#include "board/mergescreen/MergingController.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/QuestData.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/UIQuestGivingInMergingMenu.h"
#include "screens/quests/UIQuestList.h"
#include "screens/quests/UIQuestListItem.h"
#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

using e2e::Session;

int SavedStars(const PlayerData& player) { return e2e::SavedBalance(player, CurrencyType::STARS); }

// Null at whichever step is not there yet: no manager, no merge screen, or a bubble of another
// type.
Quests::WhimSpeechBubble* Bubble() {
  auto* gm = GamePlay::GameManager::Instance.get();
  auto* screen = gm ? gm->worldMergingController() : nullptr;
  return screen ? dynamic_cast<Quests::WhimSpeechBubble*>(screen->whimSpeechBubble()) : nullptr;
}

// Keeps the saved order, which matters to the callers because they take the first entry as the
// pinned quest. The progress record itself must be present.
std::vector<std::string> InProgressIds(const QuestData& quests) {
  std::vector<std::string> out;
  for (const auto& r : quests._WhimQuestProgressSaved->_WhimQuestsInProgress) out.push_back(r->_QuestID);
  return out;
}

// An item that has been used up can stay attached to its tile for a while, marked as about to be
// destroyed. Such items are left out, so the count is right even while they are still going away.
int Count(Grids::WorldMergingGridController& grid, const std::string& item) {
  int n = 0;
  for (auto* tile : grid.GetAllTiles())
    if (tile->AttachedItem() && tile->AttachedItem()->Item()->ID == item && !tile->AttachedItem()->IsGonnaBeDestroyed) ++n;
  return n;
}

// Both tiles must hold the same item, and one that has a merge result. The result is looked up
// before the drag because the source item is gone afterwards. The wait compares item definitions
// by pointer, so the target tile must hold exactly that item, and the extra half second lets what
// follows a merge settle.
void Merge(Session& game, Vector2Int from, Vector2Int to) {
  auto& grid = *game.Grid();
  const ::Item* merged = grid.GetTileByIndex(from)->AttachedItem()->Item()->MergeItem();
  engine::Input::Scripted().Drag(*grid.GetTileByIndex(from)->TileObject(), *grid.GetTileByIndex(to)->TileObject(), 8);
  ASSERT_TRUE(game.t.StepUntil([&] {
    auto* item = grid.GetTileByIndex(to)->AttachedItem();
    return item && item->Item() == merged;
  }, 600));
  game.t.RunFor(0.5);
}

class QuestE2E : public e2e::GameTest {};

TEST_F(QuestE2E, TheFirstQuestIsHandedInFromTheBubbleAndTheSavesAndARestartAgree) {
  // Declared outside the block so that the second quest's ID outlives the first session and can be
  // compared after the restart.
  std::string firstName, secondName;
  {
    Session game(ntp.hostPort(), saves.path());
    ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
    game.t.RunFor(1);
    auto* bubble = Bubble();
    ASSERT_NE(bubble, nullptr);
    // The pinned first quest shows in the two-item bubble, its give button off.
    const auto first = Quests::QuestManager::Instance()->PrioritizedWhimQuest();
    ASSERT_NE(first, nullptr);
    firstName = first->_QuestID;
    // The quest asks for two kinds of item, two sprouts and one bun, hence the bubble with two
    // places.
    ASSERT_EQ(bubble->currentBubble(), bubble->DoubleBubble.get());
    // The board starts with one sprout of the two wanted; the merge of the seeds below brings the
    // second.
    EXPECT_EQ(bubble->currentBubble()->_WhimSpeechBubbleItems[0]->ItemCountText->text(), "1/2");
    EXPECT_FALSE(bubble->currentBubble()->GiveButton()->IsInteractable());

    auto& grid = *game.Grid();
    Merge(game, {1, 1}, {3, 1});  // two seeds: a second sprout
    Merge(game, {5, 1}, {4, 2});  // two flours: a bun
    ASSERT_EQ(first->State(), QuestState::READY_TO_COMPLETE);
    // The quest's state changes ahead of what is shown, so the bubble gets a second to switch its
    // button on.
    game.t.RunFor(1);
    auto* give = bubble->currentBubble()->GiveButton();
    ASSERT_TRUE(give->IsInteractable());
    // Where the README's example taps it.
    const engine::Vec2 point = engine::ScriptedInput::ScreenPointOf(*give->gameObject());
    // The scripted example taps a fixed point on the screen, so a layout change that moves the
    // button more than 2 pixels has to fail here and the example has to be adjusted with it.
    EXPECT_NEAR(point.x, 785, 2);
    EXPECT_NEAR(point.y, 1517, 2);
    ASSERT_FALSE(engine::EventSystem::current()->RaycastAll(point).empty());
    // The first hit is the one that receives the tap, so nothing may lie over the button at this
    // point.
    EXPECT_EQ(engine::EventSystem::current()->RaycastAll(point).front().gameObject, give->gameObject());
    // Taken just before the hand-in, so the checks below compare differences and do not depend on
    // what else lies on the board.
    const int sprouts = Count(grid, "flowers-2"), buns = Count(grid, "bakery-2");
    const int stars = Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS);

    engine::Input::Scripted().Tap(*give->gameObject());
    ASSERT_TRUE(game.t.StepUntil([&] { return first->State() == QuestState::COMPLETED; }, 200));
    // The quest is completed at once, but the change of characters takes longer.
    game.t.RunFor(2);
    // The next quest's character took the place of the first one's.
    auto* giver = dynamic_cast<Quests::UIQuestGivingInMergingMenu*>(GamePlay::GameManager::Instance->worldMergingController()->questGivingInMergingMenu());
    ASSERT_NE(giver->SelectedNPC(), nullptr);
    EXPECT_EQ(giver->SelectedNPC()->npcState(), Quests::MergingNPCUIState::SHOWN);
    EXPECT_EQ(giver->SelectedNPC()->NPC()->ID, "npc-rabbit");
    // Compares the progress objects themselves and not only their IDs: the bubble must show the
    // very entry that heads the list.
    EXPECT_EQ(bubble->shownQuest(), UserPreferences::Instance()->questData()->_WhimQuestProgressSaved->_WhimQuestsInProgress[0]);
    // The price of the quest is two sprouts and one bun, taken from the board by the hand-in.
    EXPECT_EQ(Count(grid, "flowers-2"), sprouts - 2);
    EXPECT_EQ(Count(grid, "bakery-2"), buns - 1);
    EXPECT_EQ(Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS), stars + 10);

    const auto quests = e2e::ReadSave<QuestData>(saves.path(), "/quest.dat");
    EXPECT_EQ(quests._WhimQuestProgressSaved->CompletedQuestsID, (std::vector<std::string>{"quest-W1-1"}));
    const auto ids = InProgressIds(quests);
    // The completed quest left the list and a new one filled its place, so there are still three.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), firstName), 0);
    // The pin went with the completed quest, so another had to get it; this is the quest that the
    // restart must bring back.
    EXPECT_TRUE(quests._WhimQuestProgressSaved->_WhimQuestsInProgress[0]->IsPinned());
    secondName = ids[0];
    // The file must agree with the count in memory, which was raised by 10 above.
    EXPECT_EQ(SavedStars(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")), stars + 10);
    const auto grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
    // These are the two tiles where the merges put the bun and the second sprout, so the saved
    // grid has lost them as well.
    EXPECT_EQ(e2e::SavedItemAt(grids, {4, 2}), "");
    EXPECT_EQ(e2e::SavedItemAt(grids, {3, 1}), "");
  }
  // After a restart the quests resume as they were left.
  Session again(ntp.hostPort(), saves.path());
  // Ready cannot be awaited yet because the board is not open at home. The instance is tested
  // first, as it is null until its scene has loaded.
  ASSERT_TRUE(again.t.StepUntil([] { return GamePlay::GameManager::Instance && GamePlay::GameManager::Instance->Initialized(); }, 4000));
  // A returning player starts at home; the merge button opens the board.
  again.t.RunFor(1);
  // Raises the event directly instead of tapping the button; only after it can the board become
  // ready.
  UI_Actions::ShowMergingPanel.Invoke();
  ASSERT_TRUE(again.t.StepUntil([&] { return again.Ready(); }, 600));
  again.t.RunFor(1);
  const auto& list = UserPreferences::Instance()->questData()->_WhimQuestProgressSaved->_WhimQuestsInProgress;
  ASSERT_EQ(list.size(), 3u);
  // The order and the pin both have to survive, since the prioritized quest checked below follows
  // from them.
  EXPECT_EQ(list[0]->_QuestID, secondName);
  EXPECT_TRUE(list[0]->IsPinned());
  ASSERT_NE(Quests::QuestManager::Instance()->PrioritizedWhimQuest(), nullptr);
  EXPECT_EQ(Quests::QuestManager::Instance()->PrioritizedWhimQuest()->_QuestID, secondName);
}

// The pin is moved to a quest that is not ready, and then a different quest is handed in, which
// shows that a quest needs no pin to be completed.
TEST_F(QuestE2E, TheQuestListOpensARowPerQuestMovesThePinAndHandsAReadyQuestIn) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(1);
  auto* screen = GamePlay::GameManager::Instance->worldMergingController();
  engine::Input::Scripted().Tap(*screen->questListButton()->gameObject());
  // The list's instance exists only while the window is open, so it serves as the sign of opening
  // here and of closing further down.
  ASSERT_TRUE(game.t.StepUntil([] { return Quests::UIQuestList::Instance.get() != nullptr; }, 120));
  game.t.RunFor(0.5);
  auto* list = Quests::UIQuestList::Instance.get();
  ASSERT_EQ(list->Rows().size(), 3u);
  auto* third = list->Rows()[2].get();
  // Copied as a string, because the rows may show other quests after the pin has moved.
  const std::string thirdName = third->AttachedProgress()->_QuestID;
  EXPECT_FALSE(third->getRewardButton()->IsInteractable());

  engine::Input::Scripted().Tap(*third->pinButton()->gameObject());
  // The block on further changes begins when a pin is accepted, so this waits for the tap to have
  // taken effect.
  ASSERT_TRUE(game.t.StepUntil([&] { return !list->CanChangePin(); }, 60));
  EXPECT_EQ(Quests::QuestManager::Instance()->PrioritizedWhimQuest()->_QuestID, thirdName);
  ASSERT_EQ(list->Rows().size(), 3u);
  // Moving the pin does not reorder the rows: the third stays third and is now the pinned one.
  EXPECT_TRUE(list->Rows()[2]->AttachedProgress()->IsPinned());
  // Within the block another pin does nothing.
  engine::Input::Scripted().Tap(*list->Rows()[0]->pinButton()->gameObject());
  game.t.RunFor(0.5);
  // The tap on the first row fell within the block, so the pin is still on the third quest.
  EXPECT_TRUE(UserPreferences::Instance()->questData()->_WhimQuestProgressSaved->_WhimQuestsInProgress[2]->IsPinned());
  game.t.RunFor(2);
  // Some 2.5 seconds have passed since the pin was accepted, and the block is over.
  EXPECT_TRUE(list->CanChangePin());
  // The character beside the grid changes to the pinned quest's after its delay.
  game.t.RunFor(1);
  EXPECT_EQ(Bubble()->shownQuest()->_QuestID, thirdName);

  engine::Input::Scripted().Tap(*list->closeButton()->gameObject());
  // The window has to be gone before the drags below, which must reach the board beneath it.
  ASSERT_TRUE(game.t.StepUntil([] { return Quests::UIQuestList::Instance.get() == nullptr; }, 120));

  // The first quest made ready on the board is handed in from its row's gift button.
  Merge(game, {1, 1}, {3, 1});
  Merge(game, {5, 1}, {4, 2});
  engine::Input::Scripted().Tap(*screen->questListButton()->gameObject());
  ASSERT_TRUE(game.t.StepUntil([] { return Quests::UIQuestList::Instance.get() != nullptr; }, 120));
  game.t.RunFor(0.5);
  // The earlier pointer belonged to the closed window, so the list is fetched again along with its
  // rows.
  list = Quests::UIQuestList::Instance.get();
  auto* firstRow = list->Rows()[0].get();
  // The progress is held apart from its row, which goes to another quest once this one is
  // completed.
  const auto first = firstRow->AttachedProgress();
  ASSERT_EQ(first->State(), QuestState::READY_TO_COMPLETE);
  ASSERT_TRUE(firstRow->getRewardButton()->IsInteractable());
  const int stars = Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS);
  int checks = 0;
  // Added after the merges so that only checks caused by the hand-in are counted.
  GameAction::QuestShouldCheck.Add([&] { ++checks; });
  engine::Input::Scripted().Tap(*firstRow->getRewardButton()->gameObject());
  ASSERT_TRUE(game.t.StepUntil([&] { return first->State() == QuestState::COMPLETED; }, 120));
  game.t.RunFor(1);
  EXPECT_GE(checks, 2);  // at least the grid's save and the row's own
  EXPECT_EQ(Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS), stars + 10);
  // A new quest has taken the completed one's place: still three rows, and none with the old ID.
  EXPECT_EQ(list->Rows().size(), 3u);
  for (const auto& row : list->Rows()) EXPECT_NE(row->AttachedProgress()->_QuestID, first->_QuestID);
  const auto quests = e2e::ReadSave<QuestData>(saves.path(), "/quest.dat");
  EXPECT_EQ(quests._WhimQuestProgressSaved->CompletedQuestsID, (std::vector<std::string>{"quest-W1-1"}));
  EXPECT_EQ(e2e::SavedItemAt(e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat"), {4, 2}), "");
}

// The scripted example of the README plays the first quest through the game binary.
TEST_F(QuestE2E, TheQuestExampleHandsTheFirstQuestInHeadless) {
  const auto root = testpeers::ProjectRoot();
  std::string output;
  // The output is printed only when a check fails, since a separate process leaves nothing else to
  // look at but its saves.
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), root / "tools" / "examples" / "quest.input", 14, output), 0)
      << output;
  const auto quests = e2e::ReadSave<QuestData>(saves.path(), "/quest.dat");
  // Tested before the record is dereferenced: a run that saved no quest progress should fail here
  // with its output and not crash.
  ASSERT_TRUE(quests._WhimQuestProgressSaved) << output;
  EXPECT_EQ(quests._WhimQuestProgressSaved->CompletedQuestsID, (std::vector<std::string>{"quest-W1-1"})) << output;
  EXPECT_EQ(InProgressIds(quests).size(), 3u);
  // An absolute number and not a difference, because the run starts from an empty folder and the
  // first quest's 10 stars are all there are.
  EXPECT_EQ(SavedStars(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")), 10) << output;
  const auto grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  EXPECT_EQ(e2e::SavedItemAt(grids, {3, 1}), "");
  EXPECT_EQ(e2e::SavedItemAt(grids, {4, 2}), "");
}

}  // namespace
