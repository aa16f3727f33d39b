// The treasure bag: which items it takes and what each is worth, the meter that turns points
// into free wheel spins, and when the bag shows.
#include <gtest/gtest.h>

#include "board/builders/TileAndItemTemplates.h"
#include "board/builders/TreasureBagBuilder.h"
#include "board/items/ItemManager.h"
#include "board/treasurebag/TreasureBagManager.h"
#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "core/database/ConfigurationDatabase.h"
#include "core/database/GameData.h"
#include "core/database/GlobalEventManager.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/database/ContentFolder.h"
#include "tests/progression/PlayerFile.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using dbtest::json;

// Bag A drops flowers and, rarely, mushrooms; bag B drops mushrooms and, rarely, coins. Nobody
// drops shells. Three worlds play in order; "Lost" is a world the order does not hold.
class TreasureBagTest : public ::testing::Test {
 protected:
  testsupport::TestEngine t;
  dbtest::ContentFolder content;
  TreasureBagController* bag = nullptr;
  engine::GameObject* button = nullptr;
  int fills = 0;
  // Holds the database that Reload puts in place of the first one. It stays empty until then, and
  // afterwards GameData points into it, so it has to live as long as the fixture uses the game's
  // configuration.
  std::unique_ptr<Database> own;

  // The content is written before Start, which hands its folder to the engine and builds the bag
  // from it. Tests that need other settings rewrite the files and call Reload.
  void SetUp() override {
    GameAction::ClearAll();
    WriteContent({10, 20}, "W2", true);
    Start();
  }
  // GameAction keeps its handlers outside the fixture, so they are cleared on both sides of a
  // test. A handler such as the tap counter refers to a local of its test and must not be called
  // after that test ends.
  void TearDown() override { GameAction::ClearAll(); }

  // The parameter showFrom is a world's ID such as "W2", while SetUpIn takes a world's name such
  // as "Seaside". An empty maxima list is allowed and gives a meter that never fills.
  void WriteContent(const std::vector<int>& maxima, const char* showFrom, bool enabled) {
    content.Write("DatabaseReferences.json", {{"kind", "DatabaseReferences"},
                                              {"ID", "DatabaseReferences"},
                                              {"_DataContainer", "Tuning"},
                                              {"_ItemContainer", "Items"},
                                              {"_ItemCategoryContainer", "Chains"},
                                              {"_WorldsContainer", "Worlds"},
                                              {"_treasureBagSettings", "TreasureBag"}});
    content.Write("tuning.json", {{"kind", "DataContainer"}, {"ID", "Tuning"}, {"_treasureBagMaxPoints", maxima}});
    content.Write("items.json",
                  {{"kind", "ItemContainer"},
                   {"ID", "Items"},
                   {"Items",
                    {{{"ID", "f1"}, {"Name", "Flower 1"}, {"_ItemCategory", "flowers"}},
                     {{"ID", "rose"}, {"Name", "Rose"}, {"_ItemCategory", "flowers"}},
                     {{"ID", "f12"}, {"Name", "Flower 12b"}, {"_ItemCategory", "flowers"}},
                     {{"ID", "m4"}, {"Name", "Mushroom 4"}, {"_ItemCategory", "mushrooms"}},
                     {{"ID", "s1"}, {"Name", "Shell 1"}, {"_ItemCategory", "shells"}},
                     {{"ID", "coin"}, {"Name", "Coin 1"}, {"_Type", "CURRENCY"}, {"_ItemCategory", "coins"}},
                     {{"ID", "bagA"}, {"Name", "Bag A 1"}, {"_Type", "BAG"}, {"_BasicItemCategoryToDrop", "flowers"},
                      {"_RareItemCategoryToDrop", "mushrooms"}},
                     {{"ID", "bagB"}, {"Name", "Bag B 1"}, {"_Type", "BAG"}, {"_BasicItemCategoryToDrop", "mushrooms"},
                      {"_RareItemCategoryToDrop", "coins"}}}}});
    // Builds one chain whose entries keep the order given. The order matters: "rose" has no digits
    // in its name and gets tier 2 from being second, while "f12" is third and still gets 12 from
    // its name.
    auto chain = [](const char* id, std::vector<const char*> items, const char* type = "BASIC") {
      json entries = json::array();
      for (const char* item : items) entries.push_back({{"_Item", item}});
      return json{{"ID", id}, {"Name", id}, {"_ItemType", type}, {"_ItemInCategories", entries}};
    };
    content.Write("chains.json", {{"kind", "ItemCategoryContainer"},
                                  {"ID", "Chains"},
                                  {"Items",
                                   {chain("flowers", {"f1", "rose", "f12"}), chain("mushrooms", {"m4"}),
                                    chain("shells", {"s1"}), chain("coins", {"coin"}, "CURRENCY")}}});
    content.Write("worlds.json", {{"kind", "WorldsContainer"},
                                  {"ID", "Worlds"},
                                  {"Items",
                                   {{{"ID", "W1"}, {"Name", "Cottage"}},
                                    {{"ID", "W2"}, {"Name", "Seaside"}},
                                    {{"ID", "W3"}, {"Name", "Hill"}}}}});
    // W9 sits in a container that DatabaseReferences does not name, so its ID can be looked up
    // although the world has no place in the order W1, W2, W3.
    content.Write("lost.json", {{"kind", "WorldsContainer"}, {"ID", "Elsewhere"}, {"Items", {{{"ID", "W9"}, {"Name", "Lost"}}}}});
    // Tier 4 is in both lists with different values, 4 and 40, so the value given for "m4" tells
    // which list was used. The rare list has no other tier.
    content.Write("treasure.json", {{"kind", "TreasureBagSettings"},
                                    {"ID", "TreasureBag"},
                                    {"_IsEnabled", enabled},
                                    {"_ShowFromWorld", showFrom},
                                    {"_BasicTierValues",
                                     {{{"_Tier", 1}, {"_Value", 1}}, {{"_Tier", 2}, {"_Value", 2}}, {{"_Tier", 4}, {"_Value", 4}},
                                      {{"_Tier", 12}, {"_Value", 12}}}},
                                    {"_RareTierValues", {{{"_Tier", 4}, {"_Value", 40}}}}});
  }

  // Builds the canvas, the button and the bag on top of content already written. The content
  // folder is set before GameData is asked for its references, and the item template is registered
  // before Live can make copies of it.
  void Start() {
    t->settings.Set("content.dir", content.contentDir().string());
    ASSERT_NE(GameData::Instance()->DatabaseReferences, nullptr);
    Grids::TileAndItemTemplates::Register(t->templates, nullptr);
    // SavedPlayer checks what reached the disk, so saving is switched on here.
    UserPreferences::Instance()->canSave(true);
    auto* screen = engine::GameObject::Create("Screen");
    screen->AddComponent<engine::RectTransform>();
    screen->AddComponent<engine::Canvas>();
    button = engine::GameObject::Create("TreasureBagButton", screen->transform());
    button->AddComponent<engine::RectTransform>()->SetSizeDelta({150, 150});
    auto* manager = Grids::TreasureBagBuilder::Build(screen->transform(), button->AddComponent<engine::Button>());
    bag = manager->treasureBagController();
    // Counts announcements, not spins: a gift that fills the meter twice gives two spins but
    // raises this by one.
    GlobalEventManager::Instance()->OnTreasureBagFull.Add([this] { ++fills; });
  }

  // Makes the rewritten content folder the game's configuration.
  void Reload() {
    // Assigning own frees the database of an earlier Reload, which GameData still points into
    // until the next line. Nothing may read the configuration between the two.
    own = content.Load();
    GameData::Instance()->DatabaseReferences = own->Find<GameWindow::DatabaseReferences>("DatabaseReferences");
  }
  PlayerData& Player() { return *UserPreferences::Instance()->playerData(); }
  TreasureBag& Record() { return *Player()._TreasureBag; }
  // Looks in the reloaded database once there is one, so that an item comes from the same
  // configuration the game is using at that moment.
  const Item* I(const char* id) const {
    return own ? own->Find<Item>(id) : ConfigurationDatabase::Get().database().Find<Item>(id);
  }
  // Makes a board item from the registered template, without a parent, and sets it up with the
  // configured item. Start must have run first.
  ItemManager* Live(const char* id) {
    auto* item = engine::Instantiate(Grids::TileAndItemTemplates::kItem, nullptr)->GetComponent<ItemManager>();
    item->SetupItem(I(id), false, false, 0);
    return item;
  }
  // Changes the world by name and then runs the bag's own load step, which decides again whether
  // it shows. Setting the name alone would leave the bag as it was.
  void SetUpIn(const char* world) {
    Player()._worldName = world;
    bag->OnPlayerSaveLoaded();
  }
  // True when the button and the first non-bouncing object are both active, so one hidden part is
  // enough to make it false. The list must not be empty.
  bool BagShown() const { return button->activeSelf() && bag->nonBounceObjects.front()->activeSelf(); }
  // Reads the player back from the disk instead of from memory, and gives null when there is no
  // file to read. Callers check for that before they look inside.
  std::shared_ptr<PlayerData> SavedPlayer() {
    auto file = testsupport::ReadSavedFile<PlayerData>(t.dataDir() / "userPreferences.dat");
    return file ? std::make_shared<PlayerData>(*file) : nullptr;
  }
};

TEST_F(TreasureBagTest, ItTakesBasicItemsOfDroppedChainsAndValuesThemByTier) {
  bag->SetupBasicAndRareCategories();
  struct Case {
    const char* id;
    bool taken;
    bool rare;
    int value;
  };
  const Case cases[] = {
      {"f1", true, false, 1},    // "Flower 1": tier 1 of a basic chain
      {"f12", true, false, 12},  // "Flower 12b": the first run of digits
      {"rose", true, false, 2},  // no number in the name: its level in the chain
      {"m4", true, true, 40},    // basic for one bag, rare for another: counts as rare
      {"s1", false, false, 1},   // no bag drops shells
      {"coin", false, false, 0}, // a currency, even of a dropped chain
      {"bagA", false, false, 0}, // a bag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ItemManager* item = Live(c.id);
    EXPECT_EQ(bag->CanHandleThatItem(item), c.taken);
    // The rare and value columns are compared for taken items alone; the numbers beside "s1",
    // "coin" and "bagA" are not looked at.
    if (!c.taken) continue;
    EXPECT_EQ(bag->IsRareItem(item), c.rare);
    EXPECT_EQ(bag->GetTierValue(item, bag->IsRareItem(item)), c.value);
  }
  EXPECT_EQ(bag->GetTierValue(Live("f1"), true), 0) << "the rare list has no tier 1";
}

// Each full meter takes its maximum off the points and moves on to the next one, staying at the
// last when the list ends. For 35 points on {10, 20}: 35 - 10 = 25, then 25 - 20 = 5, so two spins
// and 5 of 20. Reaching the maximum exactly counts as full: 8 + 2 on {10} gives a spin and leaves
// 0.
TEST_F(TreasureBagTest, FullMetersTurnIntoFreeSpinsEachMeasuredByTheNextMaximum) {
  struct Case {
    const char* what;
    std::vector<int> maxima;
    int points;
    int add;
    int spins;
    int pointsAfter;
    int maxAfter;
    int fills;
  };
  const Case cases[] = {
      {"one fill and the surplus", {10, 20}, 0, 25, 1, 15, 20, 1},
      {"two fills from one gift", {10, 20}, 0, 35, 2, 5, 20, 1},
      {"the last maximum is kept", {10}, 8, 2, 1, 0, 10, 1},
      {"short of the maximum", {10, 20}, 3, 2, 0, 5, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteContent(c.maxima, "W1", true);
    Reload();
    // A fresh record also forgets how far the previous case got through its maxima. The spins
    // belong to the player and not to the record, so they are reset on their own.
    Record() = TreasureBag{};
    Record()._Points = c.points;
    Player()._FreeWheelOfFortuneSpins = 0;
    fills = 0;
    bag->AddTreasureBagPoints(c.add);
    EXPECT_EQ(Player()._FreeWheelOfFortuneSpins, c.spins);
    EXPECT_EQ(Record().Points(), c.pointsAfter);
    EXPECT_EQ(Record().MaxPoints(), c.maxAfter);
    EXPECT_EQ(fills, c.fills);
    // The bar shows the share of the current maximum after the fills: 15 of 20 gives 0.75.
    EXPECT_FLOAT_EQ(bag->fill->fillAmount(), static_cast<float>(c.pointsAfter) / c.maxAfter);
    auto saved = SavedPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->_TreasureBag->_Points, c.pointsAfter);
    EXPECT_EQ(saved->_FreeWheelOfFortuneSpins, c.spins);
  }
}

// With an empty list there is nothing to fill: 7 + 7 stays 14, no spin is given, and the bar stays
// at 0 instead of being divided by a missing maximum.
TEST_F(TreasureBagTest, AMeterWithoutAMaximumOnlyAddsUp) {
  WriteContent({}, "W1", true);
  Reload();
  bag->AddTreasureBagPoints(7);
  bag->AddTreasureBagPoints(7);
  EXPECT_EQ(Record().Points(), 14);
  EXPECT_EQ(Player()._FreeWheelOfFortuneSpins, 0);
  EXPECT_EQ(fills, 0);
  EXPECT_FLOAT_EQ(bag->fill->fillAmount(), 0);
}

TEST_F(TreasureBagTest, ItShowsFromItsWorldOnAndStaysShownOnceSeen) {
  int hints = 0;
  UI_Actions::OnTreasureBagTutorialTryShown.Add([&] { ++hints; });
  SetUpIn("Cottage");
  EXPECT_FALSE(BagShown());
  EXPECT_FALSE(Record().IsUnlocked());
  EXPECT_EQ(hints, 0);

  SetUpIn("Hill");
  EXPECT_TRUE(BagShown());
  EXPECT_EQ(hints, 1);
  auto saved = SavedPlayer();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->_TreasureBag->_IsUnlocked);

  // The record is kept from the step before, so the unlocked flag outweighs the world order here.
  // The hint is announced on this load too, which makes two.
  SetUpIn("Cottage");
  EXPECT_TRUE(BagShown()) << "an unlocked bag stays in earlier worlds";
  EXPECT_EQ(hints, 2);
}

// The bag is set to show from Seaside: the world before it keeps it hidden, Seaside itself and
// every world after it show it and write it unlocked.
TEST_F(TreasureBagTest, ItShowsInTheWorldItIsSetToShowFromAndInEveryLaterOne) {
  struct Case {
    const char* world;
    bool shown;
  };
  for (const Case& c : {Case{"Cottage", false}, Case{"Seaside", true}, Case{"Hill", true}}) {
    SCOPED_TRACE(c.world);
    // Without a fresh record, the unlock from Seaside would keep the bag shown in Hill whatever
    // the world order said.
    Record() = TreasureBag{};
    // Removes the save of the pass before, so that a file found below was written in this one.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(t.dataDir() / "userPreferences.dat");
    int hints = 0;
    const auto token = UI_Actions::OnTreasureBagTutorialTryShown.Add([&] { ++hints; });
    SetUpIn(c.world);
    // The handler refers to this pass's counter, so it is taken off before that counter goes out
    // of scope.
    UI_Actions::OnTreasureBagTutorialTryShown.Remove(token);
    EXPECT_EQ(BagShown(), c.shown);
    EXPECT_EQ(hints, c.shown ? 1 : 0);
    auto saved = SavedPlayer();
    // A missing file counts as not unlocked, which lets the hidden case pass whether or not
    // anything was saved.
    EXPECT_EQ(saved && saved->_TreasureBag->_IsUnlocked, c.shown);
  }
}

TEST_F(TreasureBagTest, ADisabledBagHidesEvenWhenUnlockedAndAWorldOutsideTheOrderShowsEverywhere) {
  WriteContent({10}, "W2", false);
  Reload();
  Record()._IsUnlocked = true;
  SetUpIn("Hill");
  EXPECT_FALSE(BagShown());

  WriteContent({10}, "W9", true);
  Reload();
  // Clears the flag set above, so the bag can show in Cottage, the first world, only because of W9
  // and not because it was unlocked before.
  Record()._IsUnlocked = false;
  SetUpIn("Cottage");
  EXPECT_TRUE(BagShown());
}

TEST_F(TreasureBagTest, AHandedItemAddsItsPointsAndATapIsAnnounced) {
  bag->SetupBasicAndRareCategories();
  // The mushroom is worth its rare 40 here. At its basic value of 4 it would not fill even the
  // first maximum of 10.
  bag->HandleItem(Live("m4"));
  EXPECT_EQ(Record().Points(), 10) << "40 points fill the 10 and the 20 and leave 10 of the last 20";
  EXPECT_EQ(Player()._FreeWheelOfFortuneSpins, 2);
  int taps = 0;
  GameAction::TreasureBagClicked.Add([&] { ++taps; });
  // The manager is found through the controller, as both sit on the same object.
  bag->GetComponent<TreasureBagManager>()->OnTreasureBagClicked();
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(std::filesystem::exists(t.dataDir() / "gridsData.dat"));
}

}  // namespace
