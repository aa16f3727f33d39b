/*
 * Checks the rules the player record applies to its own fields: when the rating prompt appears,
 * what a new player starts with, how the backpack is laid out, how sound switches are kept and how
 * saved ids lead back to assets. Each test builds a record in memory, calls it, and reads the
 * fields it changed. Prompts are counted through the shared GameAction event, and `writes` gathers
 * the save requests, so a test can also tell a silent change from a stored one.
 */
#include <memory>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/PlayerData.h"
#include "engine/io/JsonRecord.h"
#include "tests/core/save/records/RecordFixture.h"

using recordtest::Asset;

namespace {

using PlayerRecord = recordtest::RecordFixture;

TEST_F(PlayerRecord, RateUsPromptComesAtTheFirstCountAndEveryIntervalFromFive) {
  struct Case {
    int after, interval;
    std::vector<int> prompted;  // of the counts 0..30
  };
  // With interval 10 the count 15 prompts because 15 - 5 = 10 leaves no remainder. A remainder by
  // -10 is 0 at the same counts, so the last row matches the first. Where the first count is
  // itself 5, both rules meet and still give one prompt.
  const Case cases[] = {
      {5, 10, {5, 15, 25}},
      {8, 10, {5, 8, 15, 25}},  // the repeats count from a fixed 5, not from the first prompt
      {5, 0, {5}},              // no interval: no repeats (and no division by it)
      {12, 0, {5, 12}},
      {5, -10, {5, 15, 25}},
  };
  for (const auto& c : cases) {
    PlayerData player;
    std::vector<int> prompted;
    auto token = GameAction::OnRateUsShown.Add([&] { prompted.push_back(player.questDoneCount()); });
    for (int done = 0; done <= 30; ++done) {
      // Set directly, because the setter would ask for the prompt itself, with the loaded tuning
      // instead of this row's numbers.
      player._questDoneCount = done;
      player.TryShowRateUsPanel(c.after, c.interval);
    }
    // The handler refers to this pass's `prompted`, so it has to go before that list does;
    // otherwise the next row would call into a list that no longer exists.
    GameAction::OnRateUsShown.Remove(token);
    EXPECT_EQ(prompted, c.prompted) << "after " << c.after << ", interval " << c.interval;
  }

  // The count's setter asks with the loaded tuning.
  const DataContainer& tuning = LoadedTuning();
  PlayerData player;
  int prompts = 0;
  GameAction::OnRateUsShown.Add([&] { ++prompts; });
  player.questDoneCount(tuning.questCountAfterCollectionTutorial);
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(player.questDoneCount(), tuning.questCountAfterCollectionTutorial);

  PlayerData rated;
  rated._rateUsPanelGameRated = true;
  // The same handler is still counting, so a prompt at any of the 31 counts would raise `prompts`
  // above 1.
  for (int done = 0; done <= 30; ++done) rated.questDoneCount(done);
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(rated._questDoneCount, 30);
  EXPECT_TRUE(writes.empty());
}

TEST_F(PlayerRecord, StartBalancesAreTheFourCurrenciesInOrder) {
  const DataContainer& tuning = LoadedTuning();
  PlayerData player;
  player.FirstSetupCurrency(tuning);
  ASSERT_EQ(player._Currency.size(), 4u);
  // Energy starts full, at its maximum, and stars start at 0 without a tuning value. The loop
  // compares by position, so the order of the entries is part of the check.
  const std::pair<CurrencyType, int> expected[] = {{CurrencyType::SOFT, tuning.SoftCurrency_StartCount()},
                                                   {CurrencyType::HARD, tuning.HardCurrency_StartCount()},
                                                   {CurrencyType::ENERGY, tuning.Energy_Max()},
                                                   {CurrencyType::STARS, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(player._Currency[i]->_Type, expected[i].first);
    EXPECT_EQ(player._Currency[i]->_Count, expected[i].second);
  }
  EXPECT_TRUE(player._IsCurrencyFirstSetup);
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::PlayerData}));
}

struct Index {
  int x, y;
};
struct LayoutTile {
  Index _Index;
  Grids::BackpackGridTileState _State;
  const Asset* _Item;
};

TEST_F(PlayerRecord, BackpackSetUpSortsRowsTopFirstAndPutsTheFirstLockedSlotOnSale) {
  const Asset coin{"c1", "Coin"};
  using S = Grids::BackpackGridTileState;
  // Column by column, as layouts are built; locked slots at (2, 0) and (0, 1).
  const std::vector<LayoutTile> layout = {
      {{0, 0}, S::EMPTY, nullptr}, {{0, 1}, S::LOCKED, &coin}, {{1, 0}, S::ITEM, &coin},
      {{1, 1}, S::EMPTY, nullptr}, {{2, 0}, S::LOCKED, nullptr}, {{2, 1}, S::LOCKED, nullptr},
  };
  auto grids = std::make_shared<GridsSave>();
  PlayerData player;
  player.SetupBackpack(layout, *grids);

  const auto& rows = grids->_BackpackGridTileSave->_GridTilesForSave;
  ASSERT_EQ(rows.size(), 6u);
  // Sorted by y, then by x within a row, whereas the layout above runs by x first. The locked slot
  // at (0, 1) therefore moves from position 1 to position 3.
  const Vector2Int order[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->_Index, order[i]) << i;
  EXPECT_EQ(rows[0]->_ItemID, "-");
  EXPECT_EQ(rows[1]->_ItemID, "c1");
  EXPECT_EQ(rows[3]->_State, S::LOCKED);
  EXPECT_EQ(rows[3]->_ItemID, "c1");
  // The slot on sale is chosen after sorting: (0, 1) is the first locked one in the layout, but
  // (2, 0) comes first in the sorted rows, at index 2.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->_IsNextToUnlock, i == 2) << i;
  EXPECT_EQ(grids->_BackpackGridTileSave->_NextTileToUnlockIndex, (Vector2Int{2, 0}));
  EXPECT_TRUE(player._IsBackpackConfigured);
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::GridsData, SaveFileId::PlayerData}));

  // Once configured the backpack is never rebuilt.
  writes.clear();
  const auto kept = grids->_BackpackGridTileSave;
  // An empty layout would leave no rows if the configured flag were ignored.
  player.SetupBackpack(std::vector<LayoutTile>{}, *grids);
  EXPECT_EQ(grids->_BackpackGridTileSave, kept);
  EXPECT_TRUE(writes.empty());
}

TEST_F(PlayerRecord, BackpackWithoutLockedSlotsMarksNoRow) {
  using S = Grids::BackpackGridTileState;
  const std::vector<LayoutTile> layout = {{{1, 0}, S::EMPTY, nullptr}, {{0, 0}, S::ITEM, nullptr}};
  GridsSave grids;
  PlayerData player;
  player.SetupBackpack(layout, grids);
  for (const auto& row : grids._BackpackGridTileSave->_GridTilesForSave) EXPECT_FALSE(row->_IsNextToUnlock);
  // (0, 0) is also the index of a real slot, so this value alone does not say that something is on
  // sale; the rows' _IsNextToUnlock marks do.
  EXPECT_EQ(grids._BackpackGridTileSave->_NextTileToUnlockIndex, (Vector2Int{0, 0}));
}

TEST_F(PlayerRecord, SoundGroupsCountAsOnUntilSwitchedAndKeepTheirEntry) {
  SoundSaveData sound;
  sound.ChangeSoundStatus(SoundType::Music);  // no entry yet: nothing to flip
  EXPECT_TRUE(sound.soundSaveDatas.empty());
  EXPECT_TRUE(writes.empty());

  // Asking is not a plain read: a group without an entry gets one, switched on, and that is
  // written. Only after this can ChangeSoundStatus flip it.
  EXPECT_TRUE(sound.GetSoundStatus(SoundType::Music));
  ASSERT_EQ(sound.soundSaveDatas.size(), 1u);
  EXPECT_EQ(writes.size(), 1u);
  sound.ChangeSoundStatus(SoundType::Music);
  EXPECT_FALSE(sound.GetSoundStatus(SoundType::Music));
  EXPECT_TRUE(sound.GetSoundStatus(SoundType::Sounds));
  EXPECT_EQ(sound.soundSaveDatas.size(), 2u);
  // Three requests in all: the Music entry made, Music flipped, and the Sounds entry made by the
  // line that asks for it. Asking for Music a second time writes nothing.
  EXPECT_EQ(writes, std::vector<SaveFileId>(3, SaveFileId::PlayerData));
  // Entries stay in the order they were first asked for, not in the order of their type numbers.
  EXPECT_EQ(engine::io::ToText(sound), R"({"soundSaveDatas":[{"type":1,"isOn":false},{"type":0,"isOn":true}]})");
}

TEST_F(PlayerRecord, LookupsByIdAndNameTakeTheFirstMatch) {
  const std::vector<Asset> worlds = {{"1", "Meadow"}, {"2", "Harbour"}, {"3", "Harbour"}};
  PlayerData player;
  EXPECT_EQ(player.CurrentWorld(worlds), nullptr);
  player._worldName = "Harbour";
  // Compares addresses, since two worlds share this name and only the address tells which was
  // taken.
  EXPECT_EQ(player.CurrentWorld(worlds), &worlds[1]);
  player._worldName = "harbour";  // exact text only
  EXPECT_EQ(player.CurrentWorld(worlds), nullptr);

  WorldDateData date("Meadow", "6/1/2026 12:00:00 PM");
  EXPECT_EQ(date.World(worlds), &worlds[0]);

  const std::vector<std::shared_ptr<Asset>> items = {std::make_shared<Asset>(Asset{"bag1", "Bag"})};
  PlayerData::UIItemBagSlot slot;
  slot.BagItem(items[0].get());
  EXPECT_EQ(slot._BagItemID, "bag1");
  EXPECT_EQ(slot.BagItem(items), items[0].get());
  // The cast gives the null a type, which picks the overload that sets the item rather than the
  // one that searches a list.
  slot.BagItem(static_cast<const Asset*>(nullptr));
  EXPECT_EQ(slot.BagItem(items), nullptr);
}

}  // namespace
