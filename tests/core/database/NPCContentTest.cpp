// The characters of the shipped content and their level tables: every town has its main character
// and two others, each earning a currency the bubbles have pictures for, at every level a bubble
// can reach; and the table's lookups and authoring rules.
#include <gtest/gtest.h>

#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/NPC.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/World.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(NPCContent, EveryTownHasOneMainCharacterAndTwoOthersThatFillBubbles) {
  testsupport::TestEngine t;
  const auto* root = GameData::Instance()->DatabaseReferences;
  ASSERT_NE(root, nullptr);
  for (const Worlds::World* world : root->WorldsContainer()->Items) {
    int mains = 0, sides = 0;
    // The characters are reached through the world that allows them, so one shared by two worlds
    // is checked and counted in both.
    for (const NPC* npc : world->AllowedNPCS()) {
      ASSERT_NE(npc, nullptr) << world->Name;
      (npc->Type() == NPCType::MAIN ? mains : sides)++;
      EXPECT_NE(npc->Icon(), nullptr) << npc->ID;
      ASSERT_NE(npc->CurrencyGenerating(), nullptr) << npc->ID;
      const auto& levels = npc->NPCLevels();
      ASSERT_FALSE(levels._NPCLevelParameters.empty()) << npc->ID;
      for (const auto& row : levels._NPCLevelParameters) {
        // The row's own level number goes back into the lookup, so a row whose number cannot be
        // found fails here even though the row exists.
        const auto [found, seconds] = levels.GetWholeSecondsOnGeneratingCurrencyOnChoosenLevel(row.Level());
        EXPECT_TRUE(found) << npc->ID;
        EXPECT_GT(seconds, 0) << npc->ID << " level " << row.Level();
        EXPECT_GT(row.CurrencyMaxToGenerate(), 0) << npc->ID;
      }
    }
    EXPECT_EQ(mains, 1) << world->Name;
    // Two is a minimum for the other characters, while the main one must be unique.
    EXPECT_GE(sides, 2) << world->Name;
  }
  for (const NPCSkins* skin : root->NPCSkinsContainer()->Items) {
    EXPECT_NE(skin->MirelSprite(), nullptr) << skin->ID;
    EXPECT_FALSE(skin->ZaphelSkinName().empty()) << skin->ID;
  }
}

TEST(NPCContent, ALevelTableFindsRowsByNumberAndRenumbersWhenARowGoes) {
  NPCLevels levels;
  levels.AddRow();
  levels.AddRow();
  levels.AddRow();
  ASSERT_EQ(levels._NPCLevelParameters.size(), 3u);
  // A new row starts with default values: the first asks for 0 experience, the third for 2, and
  // the third holds at most 10 currency.
  EXPECT_EQ(levels._NPCLevelParameters[0]._ExperienceToGet, 0);
  EXPECT_EQ(levels._NPCLevelParameters[2]._ExperienceToGet, 2);
  EXPECT_EQ(levels._NPCLevelParameters[2]._CurrencyMaxToGenerate, 10);
  levels._NPCLevelParameters[1]._TimeToGenerateOneCurrency = {0, 1, 0};
  levels._NPCLevelParameters[1]._ExperienceToGet = 20;
  EXPECT_EQ(levels.GetWholeSecondsOnGeneratingCurrencyOnChoosenLevel(2), std::make_pair(true, 600.0));
  // An unknown level is reported by false with -1 seconds, not by an exception, so callers have to
  // look at the first value.
  EXPECT_EQ(levels.GetWholeSecondsOnGeneratingCurrencyOnChoosenLevel(9), std::make_pair(false, -1.0));
  EXPECT_EQ(levels.GetCurrencyMaxToGenerateCount(9), 0);  // a bubble that cannot fill pays nothing
  // The second row was set to 20 above. Experience 15 is past the first row's 0 but short of 20,
  // so the answer is level 2 with 15 - 20 = -5.
  EXPECT_EQ(levels.GetLevelByGivenExperience(15), std::make_pair(2, -5));
  // The previous experience is that of the row before: 0 for the second row and 20 for the third.
  EXPECT_EQ(levels.GetPreviousExperience(levels._NPCLevelParameters[1]), 0);
  EXPECT_EQ(levels.GetPreviousExperience(levels._NPCLevelParameters[2]), 20);

  // RemoveRow takes a position, not a level number. The old second row moves to the front as level
  // 1 and keeps its 600 seconds, which the last check confirms.
  levels.RemoveRow(0);
  ASSERT_EQ(levels._NPCLevelParameters.size(), 2u);
  EXPECT_EQ(levels._NPCLevelParameters[0].Level(), 1);
  EXPECT_EQ(levels._NPCLevelParameters[1].Level(), 2);
  EXPECT_EQ(levels.GetWholeSecondsOnGeneratingCurrencyOnChoosenLevel(1), std::make_pair(true, 600.0));
}

}  // namespace
