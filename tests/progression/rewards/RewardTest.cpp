// What a reward is before content fills it in, for each owner that builds one.
#include <gtest/gtest.h>

#include "core/database/content/Quest.h"
#include "core/save/records/Reward.h"

namespace {

TEST(Reward, ANewRewardIsOneItemWithTheShopLimitAndKeepsOnlyItsOwnOwner) {
  Quest quest;
  const DailyQuestData* daily = nullptr;
  struct Case {
    const char* owner;
    Rewards::Reward reward;
    const Quest* quest;
    std::string shopElement;
  };
  const Case cases[] = {
      {"none", Rewards::Reward(), nullptr, ""},
      {"a quest", Rewards::Reward(&quest), &quest, ""},
      {"a shop element", Rewards::Reward(std::string("shop-starter")), nullptr, "shop-starter"},
      {"a daily quest", Rewards::Reward(daily), nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    EXPECT_EQ(c.reward.Type(), Rewards::RewardType::ITEM);
    EXPECT_EQ(c.reward.ItemToGive(), nullptr);
    EXPECT_EQ(c.reward.CountOfItemsOnBuy(), 1);
    EXPECT_EQ(c.reward.itemLimitAmount(), 5);
    EXPECT_TRUE(c.reward.ItemsToDropFromChest().empty());
    EXPECT_EQ(c.reward.ChestCurrencyType(), CurrencyType::SOFT);
    EXPECT_EQ(c.reward.Quest(), c.quest);
    EXPECT_EQ(c.reward.ShopElement(), c.shopElement);
  }
  // There is no kind 4: the numbers are the saved ones.
  EXPECT_EQ(static_cast<int>(Rewards::RewardType::MAX_ENERGY), 5);
  EXPECT_EQ(static_cast<int>(Rewards::RewardType::HALLOWEEN_MINIGAME), 8);
}

}  // namespace
