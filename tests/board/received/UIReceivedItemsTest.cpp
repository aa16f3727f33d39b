/*
 * Checks the button that holds received items as a stack. Entries in SpawnerData become items on
 * the stack; a tap moves the newest one to an empty tile, fills that tile's save row and removes
 * the entry from the record. The fixture assembles the button by hand and loads its own content.
 * Entries added before the first step are picked up when the button starts, later ones when the
 * record is saved.
 */
#include "board/received/UIReceivedItems.h"

#include <gtest/gtest.h>

#include "core/database/GameData.h"
#include "core/save/records/SpawnerData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/board/support/BoardFixture.h"

namespace boardtest {
namespace {

class UIReceivedItemsTest : public BoardFixture {
 protected:
  UI::UIReceivedItems* received = nullptr;
  engine::GameObject* glow = nullptr;
  engine::Text* count = nullptr;

  void SetUp() override {
    BoardFixture::SetUp();
    // Replaces the base fixture's reference file with one that names the chain container too. It
    // has to be written before UseOwnContent, which reads the folder at that moment.
    content.Write("DatabaseReferences.json", {{"kind", "DatabaseReferences"},
                                              {"ID", "DatabaseReferences"},
                                              {"_ItemContainer", "Items"},
                                              {"_ItemCategoryContainer", "Chains"}});
    // The received entries name their items by id, looked up in the loaded content.
    UseOwnContent();
    Record()._SpawnerSavableObject.clear();

    auto* button = engine::GameObject::Create("Received", board->transform());
    button->AddComponent<engine::RectTransform>();
    auto* stack = engine::GameObject::Create("Stack", button->transform());
    glow = engine::GameObject::Create("Glow", button->transform());
    auto* counter = engine::GameObject::Create("Counter", button->transform());
    counter->AddComponent<engine::RectTransform>();
    count = counter->AddComponent<engine::Text>();
    // The fields can be filled after the component is added because the stack is not built until
    // the first step.
    received = button->AddComponent<UI::UIReceivedItems>();
    received->_DataContainer = tuning;
    received->_ParentForItemsToReceive = stack->AddComponent<engine::RectTransform>();
    received->_GlowParticle = glow;
    received->_textParent = counter->GetComponent<engine::RectTransform>();
    received->_TextItemsCount = count;
  }

  SpawnerData& Record() { return *UserPreferences::Instance()->spawnerData(); }
  // Lists the ids oldest first, as AddItem appends. Tapping away the newest therefore shortens the
  // list at its end.
  std::vector<std::string> Ids() {
    std::vector<std::string> out;
    for (const auto& e : Record()._SpawnerSavableObject) out.push_back(e->_ItemId);
    return out;
  }
  // Gives null both for an index without a tile and for a tile without an item. A result can be
  // compared with I() by pointer because both come from the content loaded in SetUp.
  const Item* On(int x, int y) const {
    ItemManager* item = At(x, y) ? At(x, y)->AttachedItem() : nullptr;
    return item ? item->Item() : nullptr;
  }
  bool CounterShown() const { return count->gameObject()->activeSelf(); }
};

TEST_F(UIReceivedItemsTest, TapsPlaceTheNewestItemFirstOnTheFirstEmptyTileAndCountDown) {
  Tiles(3, 1);
  // With false the entry is added without a save, so nothing is announced before the button has
  // started.
  for (const char* id : {"seed1", "chest", "wand"}) Record().AddItem(std::string(id), false);
  t.Step();  // the stack builds when the button starts
  ASSERT_EQ(received->Count(), 3u);
  EXPECT_EQ(count->text(), "3");
  EXPECT_TRUE(glow->activeSelf());

  received->OnClicked();
  EXPECT_EQ(On(0, 0), I("wand"));
  // A wand placed from the stack starts with the full use count from its content entry, 3 here;
  // the chest below likewise starts with its 3 drops.
  EXPECT_EQ(Row(0, 0)->_Wand_LeftCountUse, 3);
  EXPECT_EQ(count->text(), "2");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"seed1", "chest"}));

  received->OnClicked();
  EXPECT_EQ(On(1, 0), I("chest"));
  EXPECT_EQ(Row(1, 0)->_Chest_LeftCountToClick, 3);
  received->OnClicked();
  EXPECT_EQ(On(2, 0), I("seed1"));
  EXPECT_TRUE(Ids().empty());
  EXPECT_FALSE(CounterShown());
  EXPECT_FALSE(glow->activeSelf());

  // With the stack empty a tap only writes to the log.
  received->OnClicked();
  EXPECT_TRUE(t.log().Contains("No items in spawner"));
}

TEST_F(UIReceivedItemsTest, ThePlacedItemsRowIsSavedBeforeItsEntryLeavesTheRecord) {
  Tiles(1, 1);
  Record().AddItem(std::string("seed2"), false);
  t.Step();
  received->OnClicked();
  // Right away, before the item has landed: the row already names it, so a quit loses nothing.
  EXPECT_EQ(Row(0, 0)->_State, WorldGridTileState::ITEM);
  EXPECT_EQ(Row(0, 0)->_ItemID, "seed2");
  EXPECT_TRUE(Ids().empty());
}

TEST_F(UIReceivedItemsTest, AFullGridKeepsTheStackAndTheRecord) {
  Tiles(1, 1, WorldGridTileState::ITEM);
  Record().AddItem(std::string("seed1"), false);
  t.Step();
  received->OnClicked();
  EXPECT_EQ(received->Count(), 1u);
  EXPECT_EQ(count->text(), "1");
  EXPECT_EQ(Ids(), std::vector<std::string>{"seed1"});
}

TEST_F(UIReceivedItemsTest, ARewardSavedWhileOpenShowsOnTopAtOnce) {
  Tiles(2, 1);
  Record().AddItem(std::string("seed1"), false);
  t.Step();
  Record().AddItem(std::string("coin"), true);  // the save announces the change
  EXPECT_EQ(received->Count(), 2u);
  // The last element of the vector is the top of the stack and the next to be placed.
  EXPECT_EQ(received->_SavableItemsOnStack.back().ItemManager()->Item(), I("coin"));
  received->OnClicked();
  EXPECT_EQ(On(0, 0), I("coin"));
}

TEST_F(UIReceivedItemsTest, AMissingRowIsReportedButTheItemIsPlaced) {
  Tiles(1, 1);
  // Removes the save rows but keeps the tile. The item can still be placed and its entry still
  // leaves the record, with an error in the log as the only trace.
  Rows().clear();
  Record().AddItem(std::string("seed1"), false);
  t.Step();
  received->OnClicked();
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "No tile found to save!"));
  EXPECT_EQ(On(0, 0), I("seed1"));
  EXPECT_TRUE(Ids().empty());
}

}  // namespace
}  // namespace boardtest
