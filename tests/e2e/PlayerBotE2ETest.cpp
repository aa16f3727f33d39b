// A new player's first session, played by the bot that sees only the screen: from an empty data
// folder with the tutorials on it follows every tutorial's hand and closes every popup, then
// plays the first two quests after them; the saves hold what it did.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/save/records/PlayerData.h"
#include "core/save/records/QuestData.h"
#include "core/save/records/TutorialSaveData.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/bot/PlayerBot.h"
#include "tests/support/bot/TutorialRun.h"

namespace {

using namespace testsupport::bot;

class PlayerBotE2E : public e2e::GameTest {};

void TutorialsOn(testsupport::ContentOverride& content) {
  content.Edit("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = true; });
}

// Prints what the bot did with LF_PRINT_GESTURES set: the material of tools/examples/tutorial.input.
void Print(const PlayerBot& bot) {
  if (!std::getenv("LF_PRINT_GESTURES")) return;
  for (const Gesture& g : bot.gestures())
    std::printf("GESTURE %.2f %-6s %s %.0f %.0f %.0f %.0f\n", g.time, g.why.c_str(), g.drag ? "drag" : "tap", g.from.x,
                g.from.y, g.to.x, g.to.y);
}

TEST_F(PlayerBotE2E, PlaysEveryTutorialFromAnEmptyFolderAndThenTheFirstTwoQuests) {
  e2e::Session game(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(game.PlayUntilSetUp());
  ScriptedFinger finger([&] { game.t.Step(); });
  PlayerBot bot(*game.t, finger);

  const bool tutorials = bot.Play(AllTutorialsCompleted);
  Print(bot);
  ASSERT_TRUE(tutorials) << bot.failure();
  const std::size_t handedIn = QuestsHandedIn();
  ASSERT_TRUE(bot.Play([&] { return QuestsHandedIn() >= handedIn + 2; })) << bot.failure();
  Print(bot);
  game.t.RunFor(2);

  // The whole chain, the town's characters and the skins included, in the order a player meets it.
  EXPECT_EQ(TutorialsOfTheGame(), (std::vector<std::string>{"Merging", "Backpack", "QuestList", "TownBuild", "NPC",
                                                            "ItemInfo", "Shop", "Skins", "Collection"}));
  const auto saved = e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat");
  for (const auto& name : TutorialsOfTheGame()) EXPECT_TRUE(saved.TutorialIsCompleted(name)) << name;
  const auto quests = e2e::ReadSave<QuestData>(saves.path(), "/quest.dat");
  EXPECT_EQ(quests._WhimQuestProgressSaved->CompletedQuestsID.size(), handedIn + 2);
  // The tutorial's second quest pays a flowers bag, which upgrades the flowers bag on the bar.
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  ASSERT_TRUE(player._UIBagSaved);
  bool upgraded = false;
  for (const auto& slot : player._UIBagSaved->_UIItemBagSlots)
    if (slot && slot->_BagItemID == "bag-flowers-2") upgraded = true;
  EXPECT_TRUE(upgraded) << "the flowers bag the tutorial's quest pays is on the bar";
}

}  // namespace
