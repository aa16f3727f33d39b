// The shipped daily quests play: a pool large enough for every set, a period, all-done rewards,
// quests of the kinds the board raises that pay currencies a player spends, and texts in both
// languages.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/ShopItem.h"
#include "tests/support/TestEngine.h"

namespace {

using Quests::DailyQuestType;

// Reads a language file straight from the source tree. A missing or malformed file, or one without
// "entries", throws and so fails the test instead of giving empty texts.
nlohmann::json Locale(const char* code) {
  std::ifstream in(std::string(LF_SOURCE_DIR) + "/content/locales/" + code + ".json");
  return nlohmann::json::parse(in).at("entries");
}

// No content override is set up here, so the checks run on the shipped files themselves.
TEST(ShippedDailies, EverySetCanBeDrawnAndEveryQuestPaysACurrencyAndReadsInBothLanguages) {
  testsupport::TestEngine t;
  const auto* root = GameData::Instance()->DatabaseReferences;
  ASSERT_NE(root, nullptr);
  const Quests::DailyQuestContainer& quests = *root->DailyQuestContainer();
  const DailyQuestSettings& settings = *root->DailyQuestSettingsAsset();

  ASSERT_GE(quests.Items.size(), 10u);
  EXPECT_TRUE(quests.Items.front()->AlwaysAvailable);
  EXPECT_EQ(quests.Items.front()->type, DailyQuestType::LOGIN);
  int always = 0;
  std::set<DailyQuestType> kinds;
  const nlohmann::json en = Locale("en"), pl = Locale("pl");
  for (const Quests::DailyQuestData* quest : quests.Items) {
    always += quest->AlwaysAvailable ? 1 : 0;
    kinds.insert(quest->type);
    EXPECT_GT(quest->questParameters.targetCount, 0) << quest->ID;
    EXPECT_EQ(quest->reward.Type(), Rewards::RewardType::CURRENCY) << quest->ID;
    // Must stop the test on null, because the next check reads through the pointer.
    ASSERT_NE(quest->reward.Currency(), nullptr) << quest->ID;
    EXPECT_NE(quest->reward.Currency()->Type, CurrencyType::STARS) << quest->ID << ": stars are earned in quests";
    EXPECT_GT(quest->reward.CurrencyValue(), 0) << quest->ID;
    // Also stops the test, since looking up a missing key in a const JSON object is undefined.
    ASSERT_TRUE(en.contains(quest->description) && pl.contains(quest->description)) << quest->description;
    // A text with the placeholder for the count in one language needs it in the other too, or
    // players of one would not see the number.
    const bool counted = en[quest->description].get<std::string>().find("{0}") != std::string::npos;
    EXPECT_EQ(pl[quest->description].get<std::string>().find("{0}") != std::string::npos, counted) << quest->description;
    // No quest waits for a game this build has not got.
    EXPECT_NE(quest->type, DailyQuestType::MINIGAME_PLAYS) << quest->ID;
  }
  // Other kinds may be shipped as well; these are the ones that have to be there.
  for (DailyQuestType kind : {DailyQuestType::LOGIN, DailyQuestType::MERGE_AMOUNT, DailyQuestType::BAG_TAPS,
                              DailyQuestType::QUEST_HAND_INS, DailyQuestType::SHOP_PURCHASES})
    EXPECT_TRUE(kinds.count(kind)) << EnumName(kind);

  EXPECT_GT(settings.dailyRefreshTime.TimeInSeconds(), 0);
  // A set larger than the always-available quests leaves at least one place for the pool, and the
  // next check keeps it within the quests there are.
  EXPECT_GT(settings.dailyQuestCount, always);
  EXPECT_LE(settings.dailyQuestCount, static_cast<int>(quests.Items.size()));
  ASSERT_FALSE(settings.mainRewards.empty());
  std::set<std::string> ids;
  for (const DailyMainReward& reward : settings.mainRewards) {
    // A saved record finds its reward again by id, so a repeated id would be ambiguous.
    EXPECT_TRUE(ids.insert(reward.ID).second) << "one id each: " << reward.ID;
    EXPECT_EQ(reward.Type(), Rewards::RewardType::CURRENCY) << reward.ID;
    EXPECT_NE(reward.Currency(), nullptr) << reward.ID;
  }
  ASSERT_NE(settings.dailyClaimAdShopItem, nullptr);
  EXPECT_EQ(settings.dailyClaimAdShopItem->shopCost().type(), ShopItemType::RewardedAd);
}

}  // namespace
