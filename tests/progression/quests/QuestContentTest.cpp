// The shipped quest lines and level table are a game a player can play: every world asks through
// several characters for items of its own chains, pays bags and stars, and the levels pay chests.
#include <gtest/gtest.h>

#include <set>

#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/PlayerLevels.h"
#include "core/database/content/WorldWhimQuest.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

TEST(QuestContent, EveryWorldHasAQuestLineOfItsOwnItemsFromSeveralCharacters) {
  gameroom_test::GameRoom room;
  room.Clock();
  const auto& lists = room.Root().WorldWhimQuestContainer()->Items;
  ASSERT_EQ(lists.size(), room.Root().WorldsContainer()->Items.size());
  for (const WorldWhimQuest* line : lists) {
    SCOPED_TRACE(line->ID);
    ASSERT_NE(line->World(), nullptr);
    const auto& quests = line->MainWhimQuestsWithMainNPC(false);
    EXPECT_GE(quests.size(), 12u);
    EXPECT_FALSE(line->ExtraWhimQuestsWithMainNPC().empty());
    std::set<const NPC*> characters;
    std::set<std::string> names;
    bool single = false, twice = false, bag = false, stars = false;
    for (const QuestWithNPC& entry : quests) {
      const ::Quest* quest = entry.Quest();
      ASSERT_NE(quest, nullptr);
      ASSERT_NE(quest->NPC(), nullptr) << quest->ID;
      EXPECT_NE(quest->NPC()->Icon(), nullptr) << quest->ID;
      EXPECT_TRUE(names.insert(quest->Name).second) << "the records know a quest by its name: " << quest->Name;
      characters.insert(quest->NPC());
      single |= quest->WhimsToComplete().size() == 1;
      twice |= quest->WhimsToComplete().size() == 2;
      for (const Whim& whim : quest->WhimsToComplete()) {
        ASSERT_NE(whim.Item, nullptr) << quest->ID;
        EXPECT_EQ(whim.Item->Type(), ItemType::BASIC) << quest->ID;
        EXPECT_EQ(whim.Item->AssociatedWorld(), line->World()) << quest->ID;
      }
      for (const Rewards::Reward& reward : quest->Rewards()) {
        EXPECT_EQ(reward.Quest(), quest);
        bag |= reward.ItemToGive() && reward.ItemToGive()->Type() == ItemType::BAG;
        stars |= reward.Currency() && reward.Currency()->Type == CurrencyType::STARS && reward.CurrencyValue() > 0;
      }
    }
    EXPECT_GE(characters.size(), 3u);
    EXPECT_TRUE(single && twice && bag && stars);
  }
}

TEST(QuestContent, TheLevelTablePaysChestsAndRaisesACharacterOnce) {
  gameroom_test::GameRoom room;
  room.Clock();
  const PlayerLevels* levels = room.Root().PlayerLevels();
  ASSERT_NE(levels, nullptr);
  ASSERT_GE(levels->_PlayerLevelParameters.size(), 15u);
  int raising = 0;
  for (std::size_t i = 0; i < levels->_PlayerLevelParameters.size(); ++i) {
    const PlayerLevelParameters& level = levels->_PlayerLevelParameters[i];
    EXPECT_EQ(level.Level(), static_cast<int>(i) + 1);
    if (i == 0) continue;
    EXPECT_GT(level.ExperienceToGet(), levels->_PlayerLevelParameters[i - 1].ExperienceToGet());
    ASSERT_FALSE(level.Rewards().empty()) << level.Level();
    for (const auto& reward : level.Rewards()) {
      EXPECT_EQ(reward.Type(), Rewards::RewardType::ITEM);
      ASSERT_NE(reward.ItemToGive(), nullptr);
      EXPECT_EQ(reward.ItemToGive()->Type(), ItemType::CHEST);
    }
    if (level.IsLevelingUpNPC()) {
      ++raising;
      EXPECT_NE(level.NPCToLevelUp(), nullptr);
      EXPECT_NE(level.Level(), 2);
    }
  }
  EXPECT_GE(raising, 1);
}

}  // namespace
