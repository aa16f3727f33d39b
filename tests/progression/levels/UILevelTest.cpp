// The level rules on a small table: thresholds, one level per request with the rest carried on,
// the last level's -1, the glyph text, the level's items and the character it raises.
#include <gtest/gtest.h>

#include "core/save/records/NPCData.h"
#include "core/save/records/SpawnerData.h"
#include "progression/levels/LevelLinks.h"
#include "progression/levels/UILevel.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

class UILevelTest : public ::testing::Test {
 protected:
  gameroom_test::GameRoom room;
  PlayerLevels table;
  Level::UILevel* level = nullptr;
  engine::Image* bar = nullptr;
  std::vector<int> analytics;

  void SetUp() override {
    room.Clock();
    // Level 2 at 20, 3 at 30, 4 at 50, 5 at 100, and no level after 5.
    for (int threshold : {0, 20, 30, 50, 100}) {
      table.AddLevel();
      table._PlayerLevelParameters.back().ExperienceToGet(threshold);
    }
    Level::LevelLinks::Current().onLevelUp = [this](int n) { analytics.push_back(n); };
    Level::LevelLinks::Current().showLevelUpPopup = [](const auto&, const auto*) {};
    auto* go = engine::GameObject::Create("Level");
    bar = engine::GameObject::Create("Bar", go->transform())->AddComponent<engine::Image>();
    level = go->AddComponent<Level::UILevel>();
    level->PlayerLevels = &table;
    level->_LevelImage = bar;
  }
  void At(int lvl, int experience) {
    room.Player()._Level = lvl;
    room.Player()._Experience = experience;
  }
  const Item* ItemById(const std::string& id) {
    for (const Item* item : room.Root().ItemContainer()->Items)
      if (item->ID == id) return item;
    return nullptr;
  }
  void GiveChest(int lvl, const std::string& chest, Rewards::RewardType type = Rewards::RewardType::ITEM) {
    Rewards::Reward reward;
    reward._Type = type;
    reward._ItemToGive = ItemById(chest);
    reward._CountOfItemsOnBuy = 3;  // a level pays one item per reward, whatever the count
    table._PlayerLevelParameters[static_cast<std::size_t>(lvl - 1)]._Rewards.push_back(reward);
  }
  std::vector<std::string> Received() {
    std::vector<std::string> out;
    for (const auto& entry : room.Prefs().spawnerData()->_SpawnerSavableObject) out.push_back(entry->_ItemId);
    return out;
  }
};

TEST_F(UILevelTest, OneRequestRaisesOneLevelAndCarriesTheRestOfTheExperience) {
  At(3, 120);
  level->TryLevelUp();
  EXPECT_EQ(room.Player()._Level, 4);
  EXPECT_EQ(room.Player()._Experience, 70);
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_Level, 4);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.7f);  // 70 of level 5's 100
  level->TryLevelUp();
  EXPECT_EQ(room.Player()._Level, 4);  // 70 < 100
  level->AddExperience(30, true);      // exactly the threshold: levels up with nothing left
  EXPECT_EQ(room.Player()._Level, 5);
  EXPECT_EQ(analytics, (std::vector<int>{4, 5}));
  // No level after 5: the experience reads -1 and the bar is empty.
  EXPECT_EQ(room.Player()._Experience, -1);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
  EXPECT_FALSE(level->CanLevelUp());
  level->AddExperience(40, true);
  EXPECT_EQ(room.Player()._Experience, -1);
}

TEST_F(UILevelTest, AtTheLastLevelARefreshOfTheDisplayLeavesThePlayerFileAlone) {
  At(5, -1);
  room.Prefs().SavePlayerData();
  // Something not yet written: a refresh that wrote the player file would carry it along.
  room.Player()._rewardedAdsCount = 7;
  level->SetupLevelVisuals();
  level->SetupExperienceImageFill();
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_rewardedAdsCount, 0);
  EXPECT_EQ(room.Player()._Experience, -1);
  // Reaching the last level still writes the -1.
  At(4, 100);
  room.Prefs().SavePlayerData();
  level->TryLevelUp();
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_Experience, -1);
}

TEST_F(UILevelTest, ExperienceAboveTheThresholdWaitsForTheTownsRequest) {
  At(1, 0);
  level->AddExperience(500, false);
  EXPECT_EQ(room.Player()._Level, 1);
  EXPECT_EQ(room.Player()._Experience, 500);
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_Experience, 500) << "earned experience is written at once";
  EXPECT_TRUE(level->CanLevelUp());
  GameAction::TryLevelUp.Invoke();
  EXPECT_EQ(room.Player()._Level, 2);
  EXPECT_EQ(room.Player()._Experience, 480);
  const auto saved = room.File<PlayerData>("/userPreferences.dat");
  EXPECT_EQ(saved->_Level, 2);
  EXPECT_EQ(saved->_Experience, 480);
}

TEST_F(UILevelTest, TheLevelShowsAsGlyphsOfItsTensAndUnits) {
  const std::pair<int, const char*> cases[] = {
      {7, "<sprite=7>"}, {9, "<sprite=9>"}, {10, "<sprite=1><sprite=0>"}, {12, "<sprite=1><sprite=2>"},
      {100, "<sprite=10><sprite=0>"}};
  for (auto [lvl, text] : cases) EXPECT_EQ(Level::UILevel::LevelGlyphs(lvl), text) << lvl;
}

TEST_F(UILevelTest, AThresholdOfZeroShowsAnEmptyBarInsteadOfNaN) {
  table._PlayerLevelParameters[1].ExperienceToGet(0);
  At(1, 5);
  level->SetupExperienceImageFill();
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
  EXPECT_EQ(Level::UILevel::Fill(5, 0), 0.0f);
}

TEST_F(UILevelTest, ALevelPaysOneItemPerItemRewardAndRaisesTheCharacterOfTheCurrentLevel) {
  GiveChest(2, "chest-coins");
  GiveChest(2, "chest-coins");
  GiveChest(2, "chest-gems", Rewards::RewardType::EXPERIENCE);  // not a level's kind: skipped
  const NPC* lama = room.Root().NPCContainer()->Items[0];
  table._PlayerLevelParameters[4]._IsLevelingUpNPC = true;
  table._PlayerLevelParameters[4]._NPCToLevelUp = lama;
  std::vector<const NPC*> raised;
  GameAction::NPCLeveledUp.Add([&](const NPC* npc) { raised.push_back(npc); });
  auto& npcs = room.Prefs().npcData()->_NPCSave;
  npcs = {std::make_shared<NPCSave>()};
  npcs[0]->_npcID = lama->ID;
  npcs[0]->_Level = 1;
  const int before = 1;

  // The chest tutorial pays level 2's items to a player of level 5.
  At(5, 0);
  level->AddRewardByLevel(2);
  EXPECT_EQ(Received(), (std::vector<std::string>{"chest-coins", "chest-coins"}));
  EXPECT_EQ(raised, (std::vector<const NPC*>{lama}));
  EXPECT_EQ(npcs[0]->_Level, before + 1);

  // A character without a saved entry is not raised.
  npcs.clear();
  level->AddRewardByLevel(2);
  EXPECT_EQ(raised.size(), 1u);
}

}  // namespace
