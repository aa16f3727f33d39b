// The sample game's wheel, mini-game events and candy game data: a wheel whose draws always end
// and whose segments a player wants, an event that runs from the first day, and candy levels
// whose candies and bag slots fit together.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/database/CurrencyType.h"
#include "core/database/GameData.h"
#include "core/database/content/HalloweenItem.h"
#include "core/database/content/HalloweenLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/WheelOfFortuneData.h"
#include "tests/support/TestEngine.h"

namespace {

using WheelOfFortune::WheelOfFortuneItem;
using WheelOfFortune::WheelOfFortuneReward;
using WheelOfFortune::WheelOfFortuneSkin;

// GoogleTest skips a test body after a fatal failure in SetUp, so the tests dereference root
// without checking it again. The engine is a member, so it exists before SetUp asks GameData for
// the content.
struct SampleContent : ::testing::Test {
  testsupport::TestEngine t;
  const GameWindow::DatabaseReferences* root = nullptr;
  void SetUp() override {
    root = GameData::Instance()->DatabaseReferences;
    ASSERT_NE(root, nullptr);
  }
};

TEST_F(SampleContent, TheWheelHoldsEightSegmentsAPlayerWantsAndItsRareDrawsAlwaysEnd) {
  const auto& wheel = *root->WheelOfFortuneData();
  // One rare segment is counted together with half of BasicCount. With 2 rare and a BasicCount of
  // 6, for example, that is 2 * (1 + 3) = 8 segments, and the product must equal the wheel's
  // maximum.
  EXPECT_EQ(wheel.RareCount * (1 + wheel.BasicCount / 2), WheelOfFortune::WheelOfFortuneData::MaxRewardCount);
  ASSERT_FALSE(wheel.BasicRewardList.empty());
  ASSERT_FALSE(wheel.RareRewardList.empty());
  bool plainRare = false;
  std::set<std::string> kinds;
  // The loop walks pointers to the two lists rather than copies, because the address in list later
  // tells which list a reward came from.
  for (const auto* list : {&wheel.RareRewardList, &wheel.BasicRewardList})
    for (const WheelOfFortuneReward* reward : *list) {
      ASSERT_NE(reward, nullptr);
      EXPECT_GT(reward->Weight(), 0) << reward->ID;
      EXPECT_GT(reward->Amount, 0) << reward->ID;
      ASSERT_NE(reward->Icon, nullptr) << reward->ID;
      EXPECT_FALSE(reward->Icon->file.empty()) << reward->ID << " has no picture";
      // This holds both ways: a rare reward in the basic list fails just as a basic one in the
      // rare list does.
      EXPECT_EQ(reward->rarity == WheelOfFortuneReward::WheelRewardRarity::Rare, list == &wheel.RareRewardList) << reward->ID;
      // Skins leave the loop body here, so plainRare and the item kinds below are set by rewards
      // that carry an item.
      if (auto* skin = dynamic_cast<const WheelOfFortuneSkin*>(reward)) {
        ASSERT_NE(skin->Skin, nullptr) << reward->ID;
        kinds.insert("skin");
        continue;
      }
      auto* item = dynamic_cast<const WheelOfFortuneItem*>(reward)->_Item;
      ASSERT_NE(item, nullptr) << reward->ID;
      if (list == &wheel.RareRewardList) plainRare = true;
      if (item->Type() == ItemType::CHEST) kinds.insert("chest");
      if (item->Type() == ItemType::CURRENCY) kinds.insert(EnumName(item->CurrencyType()));
      // The bag is recognised by its ID, not its type, so giving that item another ID in the
      // content makes the check on kinds fail.
      if (item->ID == "coins-4") kinds.insert("bag");
    }
  EXPECT_TRUE(plainRare) << "once every skin is won, the rare segments need something else";
  // The kinds are gathered over both lists together, so a kind may sit in either one. The currency
  // names must be spelled as EnumName returns them.
  for (const char* kind : {"skin", "chest", "bag", "SOFT", "HARD", "ENERGY"}) EXPECT_TRUE(kinds.count(kind)) << kind;

  ASSERT_TRUE(wheel.RefreshShopItem && wheel.SpinCurrencyShopItem && wheel.SpinAdShopItem && wheel.SpinFreeShopItem);
  EXPECT_EQ(wheel.SpinAdShopItem->shopCost().type(), ShopItemType::RewardedAd);
  // An empty first cost list is what makes a spin free; the paid spin and the refresh must have
  // something in theirs.
  EXPECT_TRUE(wheel.SpinFreeShopItem->shopCost().GetCostList(0).empty());
  EXPECT_FALSE(wheel.SpinCurrencyShopItem->shopCost().GetCostList(0).empty());
  EXPECT_FALSE(wheel.RefreshShopItem->shopCost().GetCostList(0).empty());
  EXPECT_GT(wheel.AutoRefreshCooldown.TimeInSeconds(), 0);
  EXPECT_LT(wheel.MinNoSpins, wheel.MaxNoSpins);
  EXPECT_LE(wheel.MinSpinTime, wheel.MaxSpinTime);
}

TEST_F(SampleContent, AMiniGameEventRunsFromTheFirstDayAndItsPopupIsTheHubs) {
  const auto& events = root->MiniGameSettings()->settings;
  ASSERT_FALSE(events.empty());
  bool running = false;
  for (const auto& group : events) {
    running |= group.active;
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix. Any other name gives npos, which is not 0.
    EXPECT_EQ(group.popupTemplate.rfind("minigames/promo-", 0), 0u) << group.popupTemplate;
  }
  // The hub compares no date with the clock: an active event is open whatever the day.
  EXPECT_TRUE(running);
  const auto& candy = *root->HalloweenMiniGameSettings();
  ASSERT_FALSE(candy.addedExtraItemDrops.empty());
  for (const auto& drop : candy.addedExtraItemDrops) EXPECT_NE(drop.Item(), nullptr);
  EXPECT_TRUE(candy.rewardedClaimShopItem && candy.rewardedMoreHammers);
  EXPECT_EQ(candy.rewardedClaimShopItem->shopCost().type(), ShopItemType::RewardedAd);
}

TEST_F(SampleContent, EveryCandyLevelsCandiesFitItsBoardAndFillItsBagSlotsOnce) {
  const auto& candy = *root->HalloweenMiniGameSettings();
  ASSERT_FALSE(candy.normalLevels.empty());
  EXPECT_EQ(candy.normalLevels.size(), root->HalloweenLevelContainer()->Items.size());
  EXPECT_GE(root->BattlePassLevelContainer()->Items.size(), candy.normalLevels.size()) << "a pass level per candy level";
  for (const HalloweenLevel* level : candy.normalLevels) {
    ASSERT_NE(level, nullptr);
    SCOPED_TRACE(level->ID);
    ASSERT_NE(level->npcToShow, nullptr);
    EXPECT_EQ(level->bagSlots.size(), level->items.size());
    std::map<int, int> slotUse;
    std::set<std::pair<int, int>> covered;
    int tiles = 0;
    // Slot orders run 0, 1, 2 and so on without gaps, so a candy's slotIndex can be compared with
    // an order further down.
    for (std::size_t i = 0; i < level->bagSlots.size(); ++i) EXPECT_EQ(level->bagSlots[i].order, static_cast<int>(i));
    for (const auto& placed : level->items) {
      ASSERT_NE(placed.itemData, nullptr);
      ++slotUse[placed.slotIndex];
      for (int x = 0; x < placed.itemData->size.x; ++x)
        for (int y = 0; y < placed.itemData->size.y; ++y) {
          const int tx = placed.tilePosition.x + x, ty = placed.tilePosition.y + y;
          EXPECT_TRUE(tx >= 0 && ty >= 0 && tx < level->gridSize.x && ty < level->gridSize.y) << tx << "," << ty;
          // The set refuses a pair it already holds, so second is false when an earlier candy of
          // this level covers the same tile.
          EXPECT_TRUE(covered.insert({tx, ty}).second) << "two candies on " << tx << "," << ty;
          ++tiles;
        }
    }
    // Reading an unused slot from the map yields 0, so both gaps and double use fail. Three slots
    // with candies in 0, 1 and 1 give the counts 1, 2 and 0.
    for (const auto& slot : level->bagSlots) EXPECT_EQ(slotUse[slot.order], 1) << "slot " << slot.order;
    // The stored total must be changed whenever a candy is added, removed or resized. A 2 by 1
    // candy and a 2 by 2 candy make 2 + 4 = 6 tiles.
    EXPECT_EQ(level->totalCandyTiles, tiles);
  }
  for (const HalloweenItem* item : root->HalloweenItemContainer()->Items) {
    EXPECT_NE(item->image, nullptr) << item->ID;
    EXPECT_NE(item->lockedSlotImage, nullptr) << item->ID;
  }
  // A candy or level made without editing covers one tile.
  EXPECT_EQ(HalloweenItem().size, (Vector2Int{1, 1}));
  EXPECT_EQ(HalloweenLevel().gridSize, (Vector2Int{1, 1}));
}

}  // namespace
