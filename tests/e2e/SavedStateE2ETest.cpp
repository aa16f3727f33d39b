// What the player file holds after the game starts through its real scenes: the sound switches
// made at the first start, and a saved world the content no longer has.
#include <gtest/gtest.h>

#include <string>

#include "core/save/records/PlayerData.h"
#include "tests/e2e/GameSession.h"

namespace {

namespace fs = std::filesystem;
using e2e::Session;

class SavedStateE2E : public e2e::GameTest {};

PlayerData SavedPlayer(const fs::path& saves) { return e2e::ReadSave<PlayerData>(saves, "/userPreferences.dat"); }

// The audio player makes both switches before the game room re-reads the saves; the re-read must
// not lose them, or a restart could not tell a switched-off sound from one never touched.
TEST_F(SavedStateE2E, TheSoundSwitchesOfAFirstStartReachThePlayerFile) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(1);
  const PlayerData player = SavedPlayer(saves.path());
  ASSERT_NE(player.soundSaveData, nullptr);
  std::string switches;
  for (const auto& entry : player.soundSaveData->soundSaveDatas)
    switches += std::to_string(static_cast<int>(entry->type)) + (entry->isOn ? " on;" : " off;");
  EXPECT_EQ(switches, "0 on;1 on;");
}

TEST_F(SavedStateE2E, ASavedWorldTheContentNoLongerHasContinuesInTheFirstWorldWithEverythingElse) {
  {
    Session first(ntp.hostPort(), saves.path());
    ASSERT_TRUE(first.t.StepUntil([&] { return first.Ready(); }, 4000));
    first.t.RunFor(1);
    first.t->RequestQuit();
    first.t.Step();
  }
  e2e::EditSave(saves.path(), "/userPreferences.dat", [](nlohmann::ordered_json& player) {
    player["_worldName"] = "Atlantis";
    player["_Level"] = 4;
    for (auto& balance : player["_Currency"])
      if (balance["_Type"] == static_cast<int>(CurrencyType::SOFT)) balance["_Count"] = 777;
  });

  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.OpenMergeScreen()) << "the game plays on";
  game.t.RunFor(1);
  EXPECT_TRUE(game.t.log().Contains(engine::LogLevel::Warning, "The saved world \"Atlantis\" is not in the game's content"));
  const PlayerData player = SavedPlayer(saves.path());
  EXPECT_EQ(player._worldName, "Cottage");
  EXPECT_EQ(player._Level, 4);
  int coins = -1;
  for (const auto& balance : player._Currency)
    if (balance->_Type == CurrencyType::SOFT) coins = balance->_Count;
  EXPECT_EQ(coins, 777);
  EXPECT_FALSE(game.t.log().Contains("The game cannot start"));
}

}  // namespace
