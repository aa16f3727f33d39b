/*
 * Checks that save records written as JSON text come back unchanged, and pins the exact text that
 * new records produce. The typed tests run for each type in Records: Filler visits a record
 * through its Fields method and changes what it finds, ToText and FromText carry the record to
 * text and back, and Leaves flattens both sides into maps from path to value. The plain tests
 * compare against literal strings and key lists, so key names, key order, default values and enum
 * numbers all count as part of the file format.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

#include "core/save/records/CollectedItemData.h"
#include "core/save/records/DailyQuestSaveData.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/HalloweenMiniGameSave.h"
#include "core/save/records/MiniGamesSave.h"
#include "core/save/records/NPCData.h"
#include "core/save/records/NewRecord.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/QuestData.h"
#include "core/save/records/ShopData.h"
#include "core/save/records/ShopSaveData.h"
#include "core/save/records/SkinsData.h"
#include "core/save/records/SpawnerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "core/save/records/TutorialSaveData.h"
#include "core/save/records/WheelOfFortuneSaveData.h"
#include "engine/io/JsonRecord.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::io::FromText;
using engine::io::Json;
using engine::io::ToJson;
using engine::io::ToText;

// Lets Filler tell a list from a record class at compile time. Only std::vector matches the
// specialization below; a std::map field, say, would fall through to the Fields branch and not
// compile.
template <class T>
struct IsVec : std::false_type {};
template <class T>
struct IsVec<std::vector<T>> : std::true_type {};
// std::is_pointer is false for a shared_ptr, so owned sub-records need a trait of their own. Raw
// pointers are left to the content-asset branch.
template <class T>
struct IsPtr : std::false_type {};
template <class T>
struct IsPtr<std::shared_ptr<T>> : std::true_type {};

// Gives every saved field, however deep, a value of its own that no default has: each text,
// number and enum a fresh one, flags flipped, every list one filled element, every absent
// sub-record a filled one. A field the binding drops or mangles then shows in the text.
struct Filler {
  // One counter serves the whole record, nested rows included, because Fill hands the same Filler
  // down. Two texts or two numbers therefore differ, and a binding that swaps them is caught too.
  // Flags and enums do not draw from it.
  int next = 1;

  // Called back by a record's Fields method with a key and its field. The key is ignored, since
  // the field's type alone decides the value.
  template <class F>
  void operator()(const char*, F& field) {
    Fill(field);
  }

  // The order of the branches matters: bool and std::int64_t are integral types as well, so both
  // must be tested before is_integral_v. A type that matches no branch is taken for a record and
  // needs a Fields method that accepts this visitor.
  template <class F>
  void Fill(F& f) {
    if constexpr (std::is_same_v<F, bool>) {
      f = !f;
    } else if constexpr (std::is_enum_v<F>) {
      // Gives a different number from the one the field held: 0 becomes 2, 1 becomes 3, 2 becomes
      // 1 and 3 becomes 2.
      f = static_cast<F>(1 + (static_cast<int>(f) + 1) % 3);
    } else if constexpr (std::is_same_v<F, std::int64_t>) {
      // Neighbouring doubles lie 128 apart at this size, so a small offset from next would be
      // rounded away if the number passed through a double.
      f = 639159120000000000LL + next++;  // beyond a double's exact range
    } else if constexpr (std::is_integral_v<F>) {
      f = 100 + next++;
    } else if constexpr (std::is_same_v<F, std::string>) {
      // The quote has to be escaped in JSON and the last letter takes two bytes in UTF-8, so
      // escaping and encoding are both put to the test.
      f = "t\"" + std::to_string(next++) + " ż";
    } else if constexpr (std::is_pointer_v<F>) {
      // A content asset: one the shipped configuration has, a different one each time.
      const auto& assets = ContentAssets(f);
      // A failure here returns from this call of Fill at once, which keeps the modulo below from
      // dividing by zero.
      ASSERT_FALSE(assets.empty());
      f = assets[static_cast<std::size_t>(next++) % assets.size()];
    } else if constexpr (IsVec<F>::value) {
      // The element is filled before it joins the list, so entries that a default list already
      // holds stay untouched in front of it.
      typename F::value_type e{};
      Fill(e);
      f.push_back(std::move(e));
    } else if constexpr (IsPtr<F>::value) {
      // Replaces whatever the pointer held, so a null sub-record has its fields tested as well. A
      // record type that owns its own type through such pointers or lists would recurse here
      // without end.
      f = std::make_shared<typename F::element_type>();
      Fill(*f);
    } else {
      f.Fields(*this);
    }
  }
};

// Every leaf of a JSON value with its path.
void Leaves(const Json& j, const std::string& path, std::map<std::string, Json>& out) {
  // For {"a":[{"b":1}]} the map receives the single entry ".a[0].b" with the value 1. An empty
  // object adds no entry.
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) Leaves(it.value(), path + "." + it.key(), out);
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) Leaves(j[i], path + "[" + std::to_string(i) + "]", out);
    // An empty list has no element to descend into, so it is stored as a leaf itself; otherwise
    // the field would leave no trace in the map.
    if (j.empty()) out[path] = j;
  } else {
    out[path] = j;
  }
}

// Asset fields are found again in the shipped configuration, which needs an engine.
template <class T>
struct RecordRoundTrip : ::testing::Test {
  testsupport::TestEngine t;
};

using Records = ::testing::Types<PlayerData, TutorialSaveData, GridsSave, QuestData, NPCData, TownTasksDatas,
                                 SpawnerData, CollectedItemData, SkinsData, ShopSaveData, WheelOfFortuneSaveData,
                                 DailyQuestSaveData, Game::MiniGame::MiniGamesSave,
                                 Game::MiniGame::Halloween::HalloweenMiniGameSave, ShopData>;
// Each typed test below runs once per type in Records, so 15 records and two tests make 30 runs. A
// new record is covered as soon as it joins that list.
TYPED_TEST_SUITE(RecordRoundTrip, Records);

TYPED_TEST(RecordRoundTrip, EveryFieldSurvivesItsFileText) {
  auto record = std::make_shared<TypeParam>();
  Filler filler;
  record->Fields(filler);

  const Json defaults = ToJson(*std::make_shared<TypeParam>());
  const Json written = ToJson(*record);
  std::map<std::string, Json> filled;
  Leaves(written, "", filled);
  std::map<std::string, Json> plain;
  Leaves(defaults, "", plain);
  // The filler reached every field: no leaf of the filled record keeps a default value.
  for (const auto& [path, value] : filled) {
    // A list that is empty by default is a leaf such as ".collection", while the filled one has
    // ".collection[0].ItemCategoryId". Such paths have no counterpart among the defaults and are
    // skipped.
    if (plain.count(path)) {
      EXPECT_NE(value, plain[path]) << path;
    }
  }

  // Reading starts from a default object, so a key that gets lost keeps its default value and the
  // two maps differ at that path.
  auto back = std::make_shared<TypeParam>();
  FromText(ToText(*record), *back);
  std::map<std::string, Json> read;
  Leaves(ToJson(*back), "", read);
  EXPECT_EQ(read, filled);
}

// Compares texts and not objects, because a sub-record that is null in memory may be written as an
// empty one and so come back non-null. Reading "{}" into a plainly constructed record must also
// give the same text as NewRecord, which ties the two ways of making a record together.
TYPED_TEST(RecordRoundTrip, NewRecordReadsBackAsItsDefaults) {
  auto fresh = NewRecord<TypeParam>();
  const std::string text = ToText(*fresh);
  auto back = std::make_shared<TypeParam>();
  FromText(text, *back);
  EXPECT_EQ(ToText(*back), text);
  // An empty file object (an old version that had none of the keys) keeps every default.
  auto old = std::make_shared<TypeParam>();
  FromText("{}", *old);
  EXPECT_EQ(ToText(*old), text);
}

// Whole strings are compared, so a renamed, moved or added key fails here. The defaults are not
// all zero: NextSpinResult starts at -1, firstPlay at true and _itemLimitAmount at 5.
TEST(RecordJson, NewRecordsWriteTheirKeysInDeclaredOrder) {
  struct Case {
    std::string written;
    const char* expected;
  };
  // The other cases show empty lists only, so this one has a category "12" with one locked item
  // "140" to pin the keys of the nested rows.
  auto collection = std::make_shared<CollectedItemData>();
  collection->collection.push_back(std::make_shared<CollectionData>(
      "12", std::vector<std::shared_ptr<ItemData>>{std::make_shared<ItemData>("140", false)}, false));
  const Case cases[] = {
      {ToText(TutorialSaveData{}), R"({"startedTutorial":"","_completedTutorialsIds":[]})"},
      {ToText(CollectedItemData{}), R"({"collection":[]})"},
      {ToText(*collection),
       R"({"collection":[{"ItemCategoryId":"12","Items":[{"ItemID":"140","IsUnlocked":false}],"IsUnlocked":false}]})"},
      {ToText(Game::MiniGame::Halloween::HalloweenMiniGameSave{}),
       R"({"halloweenCurrencyCount":0,"currentLevelId":"","currentLevelIndex":0,"itemsOnGrid":[],)"
       R"("pumpkinPositions":[],"savedCandySlots":[],"endlessOrder":[],"battlePassProgress":[],"firstPlay":true,)"
       R"("allLevelsCleared":false,"firstPlayTime":0,"lastPlayTime":0})"},
      {ToText(Game::MiniGame::MiniGamesSave{}), R"({"ballonEventStartDate":0,"halloweenEventStartDate":0})"},
      {ToText(WheelOfFortuneSaveData{}), R"({"LastAutoRefreshTimeTicks":0,"SelectedItems":[],"NextSpinResult":-1})"},
      {ToText(GridsSave{}),
       R"({"_WorldGridTileSave":{"_GridTilesForSave":[],"_NextTileToUnlockIndex":{"x":0,"y":0},)"
       R"("_DateOfDuplicateCreationDateValue":0,"Bomb_DateOfLastSpawnTicks":0},)"
       R"("_BackpackGridTileSave":{"_GridTilesForSave":[],"_NextTileToUnlockIndex":{"x":0,"y":0}}})"},
      {ToText(SkinsData{}), R"({"npcSkinsID":[],"mirelCurrentSkinID":"","zaphelCurrentSkinID":""})"},
      {ToText(DailyQuestSaveData{}),
       R"({"nextRefreshTime":0,"allCompletedReward":{"_Type":0,"_ItemToGive":"","_CountOfItemsOnBuy":1,)"
       R"("_itemLimitAmount":5,"_ExperienceValue":0,"_Currency":"","_CurrencyValue":0,"_Quest":"",)"
       R"("_ChestCurrencyType":0,"_ItemsToDropFromChest":[],"_MaxEnergyValue":0,"_skin":"","_ShopElement":""},)"
       R"("allCompletedRewardClaimed":false,"questList":[],"allCompletedRewardID":""})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(RecordJson, PlayerRecordKeysFollowTheFileOrder) {
  const char* expected[] = {"saveVersion",
                            "_firstPlay",
                            "_canDropExtraItems",
                            "_collectionTutorialShown",
                            "_rateUsPanelGameRated",
                            "_starterPackBought",
                            "_rewardedAdsCount",
                            "_giveClickCount",
                            "_questDoneCount",
                            "_energyPanelShownCount",
                            "_boughtEnergyForHardCurrencyCount",
                            "_energyMax",
                            "_worldsDatesDatas",
                            "_DateTimeValue",
                            "_Level",
                            "_Experience",
                            "_WholeExperience",
                            "_IsCurrencyFirstSetup",
                            "_Currency",
                            "_EnergyTime",
                            "_worldName",
                            "_IsWorldConfigured",
                            "_AllFurnituresBuild",
                            "_IsUIBagsConfigured",
                            "_UIBagSaved",
                            "_IsBackpackConfigured",
                            "_MainWhimQuestsOnCurrentWorldCompleted",
                            "_PlayedEventAmount",
                            "_EventRestoreLifeAmount",
                            "_EventStartDay",
                            "_isMirelEvent",
                            "_WandTutorialShown",
                            "_BombTutorialShown",
                            "_TreasureBagTutorialShown",
                            "soundSaveData",
                            "_ShowNotifications",
                            "_TreasureBag",
                            "_FreeWheelOfFortuneTaken",
                            "_FreeWheelOfFortuneSpins"};
  // Relies on Json iterating in the order of insertion. An object sorted by key would start with
  // _AllFurnituresBuild and not with saveVersion.
  const Json j = ToJson(PlayerData{});
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, std::vector<std::string>(std::begin(expected), std::end(expected)));

  // A new player written and read back: the defaults that matter to a first start.
  PlayerData back;
  // These two fields are moved off their defaults first, so the checks below prove that reading
  // overwrites old values: 7 must turn back into 1 and false into true.
  back._firstPlay = false;
  back._Level = 7;
  FromText(ToText(PlayerData{}), back);
  EXPECT_EQ(back.saveVersion, 0);
  EXPECT_TRUE(back._firstPlay);
  EXPECT_EQ(back._Level, 1);
  EXPECT_TRUE(back._ShowNotifications);
  EXPECT_EQ(back._worldName, "");
  EXPECT_TRUE(back._Currency.empty());
  EXPECT_TRUE(back._worldsDatesDatas.empty());
  ASSERT_TRUE(back._UIBagSaved);  // absent in memory, an empty bag bar once written
  EXPECT_TRUE(back._UIBagSaved->_UIItemBagSlots.empty());
  EXPECT_EQ(j["_UIBagSaved"].dump(), R"({"_UIItemBagSlots":[]})");
  EXPECT_EQ(j["_TreasureBag"].dump(), R"({"_MaxPointsIndex":0,"_Points":0,"_IsUnlocked":false,"_CompletedCount":0})");
}

TEST(RecordJson, NestedRowsKeepTheirKeyOrder) {
  WhimQuestProgress quest;
  quest.WhimProgression.push_back(std::make_shared<WhimProgression>("140", 2));
  EXPECT_EQ(ToText(quest),
            R"({"_QuestID":"","_Quest":"","_State":0,"_IsSettedUp":false,"_IsPinned":false,)"
            R"("WhimProgression":[{"_ItemID":"140","_QuantityObtained":0,"_QuantityToObtain":2,"_Completed":false}]})");

  // The state is saved as its number, here 3 for LOCKED. Reordering the enum would change the
  // meaning of tiles in existing files.
  GridTileForSave<Grids::WorldGridTileState> row({2, 5}, Grids::WorldGridTileState::LOCKED, "-");
  EXPECT_EQ(ToText(row),
            R"({"_Index":{"x":2,"y":5},"_State":3,"_ItemID":"-","_IsDuplicate":false,"_DateOfCreation":0,)"
            R"("_IsNextToUnlock":false,"_Chest_LeftCountToClick":0,"_Wand_LeftCountUse":0,"_IsOnWandCooldown":false,)"
            R"("_WandCooldownStartedTime":"","_Bomb_HasBomb":false,"_Bomb_CooldownStartedTimeTicks":0,)"
            R"("_Bomb_RequiredItem":""})");

  ShopSaveData shop;
  // The constructor's argument order is not the file order: "date" ends up in
  // flashSaleGenerationData, which is written after worldId.
  shop.shopFlashSaleData = std::make_shared<ShopFlashSaleData>("date", "World 1");
  shop.shopFlashSaleData->shopItemsDatas.push_back(std::make_shared<ShopFlashItemData>("x", 3));
  EXPECT_EQ(ToJson(shop)["shopFlashSaleData"].dump(),
            R"({"worldId":"World 1","flashSaleGenerationData":"date",)"
            R"("shopItemsDatas":[{"rewardedBought":false,"itemId":"x","itemBuyCount":3}],"usedItemsIndexes":[]})");
  EXPECT_EQ(ToJson(ShopItemSaveData("a")).dump(),
            R"({"rewardedBought":false,"shopItemId":"a","lastBuyDateString":"","lastBuyDateTicks":0})");
}

}  // namespace
