// The reward popups in the assembled game: the second quest of a first game pays a bag, whose
// popup flies it into the bag bar on a tap; a level-up shows its popup, and the chest it pays
// waits with the received items until the player places it on the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "board/mergescreen/MergingController.h"
#include "core/GameAction.h"
#include "core/database/GameData.h"
#include "core/localization/Localization.h"
#include "core/save/records/FindById.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/CollectedItemData.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/QuestData.h"
#include "core/save/records/SpawnerData.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/GameManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/WhimSpeechBubble.h"
#include "screens/collection/CollectionRecord.h"
#include "screens/rewards/UIMovingText.h"
#include "screens/rewards/UIPopup.h"
#include "screens/rewards/UIPopupPlayerLevelUp_RewardItem.h"
#include "screens/ui/UIController.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

using e2e::Session;

// Plays the assembled game with scripted touches and checks the result twice, on the live objects
// and in the save files read back from disk. Merge, PairOf and HandIn carry a quest from its items
// to its reward, and OpenPopup then finds the popup that the test taps away. The tests that build
// a Session wait for Ready() before they touch anything, because these helpers go through
// singletons and the loaded board. The headless test has no live objects to ask, so it judges the
// exit code, the saves and the printed output.
Quests::WhimSpeechBubble* Bubble() {
  auto* screen = GamePlay::GameManager::Instance->worldMergingController();
  return screen ? dynamic_cast<Quests::WhimSpeechBubble*>(screen->whimSpeechBubble()) : nullptr;
}

// Null while no popup exists, so it serves both as a check and as a wait condition. It searches
// afresh on every call; a test that follows one popup over time keeps it in an engine::Ref
// instead.
UI::UIPopup* OpenPopup() { return engine::FindObjectOfType<UI::UIPopup>(); }

const Item* ItemById(const std::string& id) {
  return FindById(GameData::Instance()->DatabaseReferences->ItemContainer()->Items, id);
}

// Both tiles must be non-null and `from` must hold an item, since neither is checked. A failed
// ASSERT leaves this helper and not the calling test, which then carries on with an unmerged
// board.
void Merge(Session& game, Grids::ITileManager* from, Grids::ITileManager* to) {
  // Read before the drag, while the source tile still holds its item; the wait below compares
  // against this pointer.
  const ::Item* merged = from->AttachedItem()->Item()->MergeItem();
  engine::Input::Scripted().Drag(*from->TileObject(), *to->TileObject(), 8);
  // The target may be empty for a moment during the merge, so null counts as "not yet" rather than
  // as a failure.
  ASSERT_TRUE(game.t.StepUntil([&] {
    auto* item = to->AttachedItem();
    return item && item->Item() == merged;
  }, 600));
  game.t.RunFor(0.5);
}

// Two open tiles holding `id`.
std::pair<Grids::WorldTileManager*, Grids::WorldTileManager*> PairOf(Grids::WorldMergingGridController& grid,
                                                                     const std::string& id) {
  // A lone match is remembered in `first` but never returned: one flowers-2 on the board gives
  // {nullptr, nullptr}, so callers need to test just the first pointer.
  Grids::WorldTileManager* first = nullptr;
  for (auto* tile : grid.GetAllTiles()) {
    auto* item = tile->AttachedItem();
    // Holding the right item is not enough: a tile in another state is passed over even when its
    // item has this ID.
    if (tile->TileState() != Grids::WorldGridTileState::ITEM || !item || item->Item()->ID != id) continue;
    if (first) return {first, tile};
    first = tile;
  }
  return {nullptr, nullptr};
}

// Waits for the quest to become ready, taps the give button and waits for completion. The caller's
// shared_ptr keeps the progress record readable after the quest is completed.
void HandIn(Session& game, const std::shared_ptr<WhimQuestProgress>& quest) {
  ASSERT_TRUE(game.t.StepUntil([&] { return quest->State() == QuestState::READY_TO_COMPLETE; }, 120));
  // The wait above watches the quest record, not the bubble; this second lets the bubble catch up
  // before its button is looked up and must be interactable.
  game.t.RunFor(1);
  auto* give = Bubble()->currentBubble()->GiveButton();
  ASSERT_TRUE(give->IsInteractable());
  engine::Input::Scripted().Tap(*give->gameObject());
  ASSERT_TRUE(game.t.StepUntil([&] { return quest->State() == QuestState::COMPLETED; }, 200));
}

class RewardPopupsE2E : public e2e::GameTest {};

TEST_F(RewardPopupsE2E, TheSecondQuestsBagFliesIntoTheBarAndLandsBeforeThePopupGoes) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(1);
  auto& grid = *game.Grid();
  auto* quests = Quests::QuestManager::Instance();

  // The first quest, as the quest example plays it: a sprout and a bun for stars only.
  const auto first = quests->PrioritizedWhimQuest();
  // These positions rely on the board of a first game, with a matching pair on each two tiles.
  // Another starting layout needs other indices here.
  Merge(game, grid.GetTileByIndex({1, 1}), grid.GetTileByIndex({3, 1}));
  Merge(game, grid.GetTileByIndex({5, 1}), grid.GetTileByIndex({4, 2}));
  HandIn(game, first);
  EXPECT_EQ(OpenPopup(), nullptr) << "stars fly to their counter; only a bag has a popup";
  game.t.RunFor(2);

  // The rabbit's bud: flowers from the bag merged up to the third of their chain.
  const auto second = quests->PrioritizedWhimQuest();
  // Makes sure the flower steps below run for the right quest. The live record is compared by this
  // text, while the completed list in quest.dat holds ids such as "quest-W1-2".
  ASSERT_EQ(second->_QuestID, "A first bud");
  UIBags* bar = UIBags::Find();
  UIBag* slot = bar->GetBag(1);
  ASSERT_EQ(slot->BagItem()->ID, "bag-flowers-1");
  // Merges the higher pair first, then the lower, and taps the bag when neither exists. If the
  // board has no flowers and each drop is a flowers-1, four drops and three merges make the third
  // flower: 7 rounds, plus one tap to select the bag. The cap of 40 turns a stuck board into a
  // failure in HandIn instead of an endless loop.
  for (int round = 0; round < 40 && second->State() != QuestState::READY_TO_COMPLETE; ++round) {
    if (auto [a, b] = PairOf(grid, "flowers-2"); a) {
      Merge(game, a, b);
    } else if (auto [c, d] = PairOf(grid, "flowers-1"); c) {
      Merge(game, c, d);
    } else {
      // The pause gives the dropped item time to reach its tile before the next round scans the
      // grid.
      e2e::FingerTap(game.t, *slot->gameObject());
      game.t.RunFor(0.5);
    }
  }
  std::vector<std::string> order;
  // Subscribed before the quest is handed in, so the event cannot slip by unseen. Comparing with
  // `slot` shows that the reward upgrades the bag already there instead of filling another slot.
  GameAction::NewBagAdded.Add([&](UIBag* bag) {
    EXPECT_EQ(bag, slot);
    // The slot shows its bigger bag before the news spreads, and the popup is still there.
    EXPECT_EQ(slot->BagItem()->ID, "bag-flowers-2");
    // The popup's presence has to be noted inside the callback, because by the time the test looks
    // again the popup is gone.
    order.push_back(OpenPopup() ? "NewBagAdded, popup open" : "NewBagAdded, popup gone");
  });
  HandIn(game, second);

  ASSERT_TRUE(game.t.StepUntil([] { return OpenPopup() != nullptr; }, 60));
  // The popup is destroyed at the end of its flight. The Ref then tests false, which the wait
  // after the tap depends on; a raw pointer would dangle.
  engine::Ref<UI::UIPopup> popup(OpenPopup());
  game.t.RunFor(0.5);
  EXPECT_EQ(popup->_Type, UI::PopupType::QUEST_REWARD);
  EXPECT_EQ(popup->_HeaderDescriptionText->text(), "Flower Bag");
  EXPECT_EQ(popup->_DescriptionInsideText->text(), Localization::GetTranslation("YOU_GOT_UPGRADE"));
  EXPECT_EQ(popup->_ItemImage->sprite(), ItemById("bag-flowers-2")->Icon()) << "an upgrade shows the bag the slot holds now";
  EXPECT_TRUE(order.empty()) << "the bag waits in the popup until the player taps";

  e2e::FingerTap(game.t, *popup->gameObject());
  EXPECT_TRUE(popup->IsFlying());
  EXPECT_TRUE(game.t.StepUntil([&] { return !popup; }, 300));
  // The whole vector is compared, so a second NewBagAdded would fail here just as a missing or
  // late one would.
  EXPECT_EQ(order, (std::vector<std::string>{"NewBagAdded, popup open"}));
  EXPECT_EQ(slot->_BagIconImage->sprite(), ItemById("bag-flowers-2")->Icon());

  // From here on the values come from disk, which shows that the landing was saved without the
  // game being closed. Index 1 of the saved slots is the slot that GetBag(1) returned.
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(player._UIBagSaved->_UIItemBagSlots[1]->_BagItemID, "bag-flowers-2");
  const auto collection = e2e::ReadSave<CollectedItemData>(saves.path(), "/collectedItemData.dat");
  EXPECT_TRUE(Collection::CollectionRecord::HoldsItem(collection, ItemById("bag-flowers-2")));
  // The board takes taps again once the popup is gone.
  ASSERT_FALSE(engine::EventSystem::current()->RaycastAll(engine::ScriptedInput::ScreenPointOf(*slot->gameObject())).empty());
  // The front hit over the slot must not sit under a popup; a leftover that still caught touches
  // would fail here.
  EXPECT_EQ(engine::EventSystem::current()->RaycastAll(engine::ScriptedInput::ScreenPointOf(*slot->gameObject())).front().gameObject->GetComponentInParent<UI::UIPopup>(),
            nullptr);
}

// The scripted example of the README plays the same two quests through the game binary.
TEST_F(RewardPopupsE2E, TheQuestRewardExampleLandsTheBagInTheBarHeadless) {
  const auto root = testpeers::ProjectRoot();
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), root / "tools" / "examples" / "quest-reward.input", 27,
                                 output),
            0)
      << output;
  const auto quests = e2e::ReadSave<QuestData>(saves.path(), "/quest.dat");
  ASSERT_TRUE(quests._WhimQuestProgressSaved) << output;
  // The comparison covers order as well as content: the first quest has to be completed before the
  // second.
  EXPECT_EQ(quests._WhimQuestProgressSaved->CompletedQuestsID, (std::vector<std::string>{"quest-W1-1", "quest-W1-2"}))
      << output;
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  ASSERT_TRUE(player._UIBagSaved);
  EXPECT_EQ(player._UIBagSaved->_UIItemBagSlots[1]->_BagItemID, "bag-flowers-2");
  EXPECT_NE(output.find("The bag bag-flowers-2 landed in its slot"), std::string::npos) << output;
  EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;
}

TEST_F(RewardPopupsE2E, ALevelUpShowsItsPopupAndItsChestWaitsWithTheReceivedItems) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(1);
  auto* ui = UI::UIController::Instance.get();

  // What a furniture purchase in town does: its experience, then the level-up after the reveal.
  GameAction::AddExperience.Invoke(20, false);
  GameAction::TryLevelUp.Invoke();
  ASSERT_TRUE(game.t.StepUntil([] { return OpenPopup() != nullptr; }, 60));
  engine::Ref<UI::UIPopup> popup(OpenPopup());
  game.t.RunFor(0.5);
  EXPECT_EQ(popup->_Type, UI::PopupType::PLAYER_GET_LEVEL);
  EXPECT_EQ(popup->_LevelText->text(), "2");
  ASSERT_EQ(popup->_UIPopupPlayerLevelUp_RewardItems.size(), 1u);
  EXPECT_EQ(popup->_UIPopupPlayerLevelUp_RewardItems[0]->_Image->sprite(), ItemById("chest-coins")->Icon());
  EXPECT_TRUE(ui->isPopupShown) << "the screens hold the world-completed popup back meanwhile";
  // Read while the popup is still open: the chest and the new level are on disk before the player
  // taps, so neither depends on the popup being closed.
  const auto waiting = e2e::ReadSave<SpawnerData>(saves.path(), "/spawner.dat");
  ASSERT_EQ(waiting._SpawnerSavableObject.size(), 1u);
  EXPECT_EQ(waiting._SpawnerSavableObject[0]->_ItemId, "chest-coins");
  EXPECT_EQ(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")._Level, 2);

  e2e::FingerTap(game.t, *popup->gameObject());
  // The flag drops with the tap itself, while the popup object may take a little longer to go,
  // hence the separate wait below.
  EXPECT_FALSE(ui->isPopupShown);
  EXPECT_TRUE(game.t.StepUntil([&] { return !popup; }, 120));

  // The received-items button puts the chest on the grid.
  auto* screen = GamePlay::GameManager::Instance->worldMergingController();
  e2e::FingerTap(game.t, *screen->uIReceivedItemsButton()->gameObject());
  game.t.RunFor(1);
  bool onGrid = false;
  // The test does not fix which tile receives the chest, so it searches the whole grid.
  for (auto* tile : game.Grid()->GetAllTiles())
    if (tile->AttachedItem() && tile->AttachedItem()->Item()->ID == "chest-coins") onGrid = true;
  EXPECT_TRUE(onGrid);
  for (const auto& line : game.t.log().Lines())
    EXPECT_EQ(line.text.find("No UIButton Back to merging grid found"), std::string::npos) << line.text;
}

TEST_F(RewardPopupsE2E, ATapOnACoolingBagRaisesAWordOverItsSlotThatGoesAway) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(1);
  UIBag* slot = UIBags::Find()->GetBag(1);
  // The first tap selects the bag, then one drop a charge until it cools down.
  for (int tap = 0; tap <= slot->BagItem()->BagCapacity() && !slot->IsOnCooldown(); ++tap) e2e::FingerTap(game.t, *slot->gameObject());
  ASSERT_TRUE(slot->IsOnCooldown());
  game.t.RunFor(1);
  e2e::FingerTap(game.t, *slot->gameObject());
  auto* word = slot->GetComponentInChildren<UI::UIMovingText>();
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->GetComponentInChildren<engine::Text>()->text(), Localization::GetTranslation("BAG_OUT_OF_CHARGES"));
  // Taken while the word is still alive, so that its disappearance can be observed two seconds
  // later.
  engine::Ref<UI::UIMovingText> alive(word);
  game.t.RunFor(2);
  EXPECT_FALSE(alive);
}

}  // namespace
