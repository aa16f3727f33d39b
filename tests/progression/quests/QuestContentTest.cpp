// The shipped quest lines and level table are a game a player can play: every world asks through
// several characters for items of its own chains, pays bags and stars, and the levels pay chests.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/PlayerLevels.h"
#include "core/database/content/TownFurnishingObject.h"
#include "core/database/content/World.h"
#include "core/database/content/WorldTownFurnishing.h"
#include "core/database/content/WorldWhimQuest.h"
#include "progression/town/TownGlobalManager.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

// Reads the shipped content records straight from the room's root, without setting up a saved
// game, and checks that they form a playable whole. The three tests go from shape to play: the
// first looks at each world's quest line by itself, the second walks each line in order with a
// running count of stars and a simulated bag bar, and the third compares neighbouring rows of the
// level table. A null that the next lines would follow stops the test at once, while other
// mismatches are gathered, so one run can report several content mistakes.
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
    // Both sets start afresh for each line: characters are counted by record, however many quests
    // they give, and names must be unique within the world's main quests.
    std::set<const NPC*> characters;
    std::set<std::string> names;
    // Each flag needs just one quest somewhere in the line to set it, so they are tested after the
    // loop. A quest with three wanted items sets neither single nor twice, but is not refused.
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
        // A reward points back to the quest that owns it, so a link left empty or tied to another
        // quest shows up here.
        EXPECT_EQ(reward.Quest(), quest);
        // A reward may carry an item, a currency or neither, hence the null tests before each type
        // is read. A stars reward of zero does not count as paying stars.
        bag |= reward.ItemToGive() && reward.ItemToGive()->Type() == ItemType::BAG;
        stars |= reward.Currency() && reward.Currency()->Type == CurrencyType::STARS && reward.CurrencyValue() > 0;
      }
    }
    EXPECT_GE(characters.size(), 3u);
    EXPECT_TRUE(single && twice && bag && stars);
  }
}

// A player reaches the next world in one sitting: a world's quest line pays at least the stars
// its whole town costs (every piece, with those a purchase offers), and each quest asks only for
// items of chains that the bags the player holds by then drop - the world's first bags, grown or
// joined by the bags the earlier quests pay.
TEST(QuestContent, EveryWorldsQuestsPayForItsTownAndAskOnlyForWhatItsBagsDrop) {
  gameroom_test::GameRoom room;
  room.Clock();
  for (const WorldWhimQuest* line : room.Root().WorldWhimQuestContainer()->Items) {
    SCOPED_TRACE(line->ID);
    const Worlds::World* world = line->World();
    ASSERT_NE(world, nullptr);
    const WorldTownFurnishing* town = Town::TownGlobalManager::FurnishingOf(*world);
    ASSERT_NE(town, nullptr) << world->townFurnisingId;
    int price = 0;
    std::set<const TownFurnishingObject*> pieces;
    std::vector<const TownFurnishingObject*> open(town->TownFurnishingObjects.begin(), town->TownFurnishingObjects.end());
    // Follows the unlock links with a work list. The set of visited pieces keeps a shared piece
    // from being paid for twice and ends any loop of links: if pieces of 10 and 5 stars both
    // unlock one of 3, the price is 18, not 21.
    while (!open.empty()) {
      const TownFurnishingObject* piece = open.back();
      open.pop_back();
      if (!piece || !pieces.insert(piece).second) continue;
      price += piece->StarsCountToObtain();
      for (const auto* next : piece->townFurnishingObjectsToUnlockAfterBuy) open.push_back(next);
    }

    std::vector<const Item*> bags;
    for (const auto& start : world->InitialBags()) bags.push_back(start.BagItem());
    int stars = 0;
    // The order of the quests matters: wanted items are checked against the bags held so far, and
    // only then are this quest's rewards added, so a quest cannot lean on a bag that it pays
    // itself.
    for (const QuestWithNPC& entry : line->MainWhimQuestsWithMainNPC(false)) {
      const ::Quest* quest = entry.Quest();
      ASSERT_NE(quest, nullptr);
      for (const Whim& whim : quest->WhimsToComplete()) {
        // One bag is enough, by either its basic or its rare category. A missing bag or item
        // counts as not dropped, and so fails the check below rather than crashing.
        const bool dropped = std::any_of(bags.begin(), bags.end(), [&](const Item* bag) {
          return bag && whim.Item && (bag->BasicItemCategoryToDrop() == whim.Item->ItemCategory() ||
                                      bag->RareItemCategoryToDrop() == whim.Item->ItemCategory());
        });
        EXPECT_TRUE(dropped) << quest->ID << " asks for " << (whim.Item ? whim.Item->ID : "nothing")
                             << ", which no bag held by then drops";
      }
      for (const Rewards::Reward& reward : quest->Rewards()) {
        if (reward.Currency() && reward.Currency()->Type == CurrencyType::STARS) stars += reward.CurrencyValue();
        const Item* bag = reward.ItemToGive();
        if (!bag || bag->Type() != ItemType::BAG) continue;
        // The same bag on the bar grows into the next one of its chain; another takes a free slot.
        auto held = std::find(bags.begin(), bags.end(), bag);
        // With A1 held, a second A1 turns it into A2; a third A1 then finds no match and takes a
        // slot, giving A2 and A1. A held bag with nothing to merge into leaves the bar unchanged.
        if (held != bags.end() && bag->MergeItem())
          *held = bag->MergeItem();
        else if (held == bags.end())
          bags.push_back(bag);
      }
    }
    // Bags are replaced or added but never removed, so the final size is also the largest the bar
    // reached.
    EXPECT_LE(bags.size(), 3u) << "the bar has three slots";
    EXPECT_GE(stars, price) << "the quests pay " << stars << " stars, the town's " << pieces.size() << " pieces cost "
                            << price;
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
    // Levels count from 1 while rows count from 0, so row 0 must be level 1 and no number may be
    // skipped or repeated.
    EXPECT_EQ(level.Level(), static_cast<int>(i) + 1);
    // The first level has no row before it to compare with, and its rewards are not looked at.
    if (i == 0) continue;
    EXPECT_GT(level.ExperienceToGet(), levels->_PlayerLevelParameters[i - 1].ExperienceToGet());
    ASSERT_FALSE(level.Rewards().empty()) << level.Level();
    for (const auto& reward : level.Rewards()) {
      EXPECT_EQ(reward.Type(), Rewards::RewardType::ITEM);
      ASSERT_NE(reward.ItemToGive(), nullptr);
      EXPECT_EQ(reward.ItemToGive()->Type(), ItemType::CHEST);
    }
    // A character is required only on rows that raise one, and level 2, the first one gained, must
    // not be such a row.
    if (level.IsLevelingUpNPC()) {
      ++raising;
      EXPECT_NE(level.NPCToLevelUp(), nullptr);
      EXPECT_NE(level.Level(), 2);
    }
  }
  EXPECT_GE(raising, 1);
}

}  // namespace
