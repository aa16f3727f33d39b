// The README's world example, headless on an empty folder: on a content whose first town needs
// one piece (written by tools/one-piece-town), the first quest's stars buy that piece, the town's
// next-world offer takes the game into Seaside, the items left in the backpack are sold for
// coins, and a restart stays in Seaside.
#include <gtest/gtest.h>

#include <fstream>

#include "core/database/CurrencyType.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/SpawnerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;

class WorldExampleE2E : public e2e::GameTest {
 protected:
  testpeers::TempDir content;

  // The example's own content, written where this test keeps it instead of the README's folder.
  std::string OnePieceTown() {
    const fs::path dir = content.path() / "content";
    std::string output;
    const std::string command =
        "python3 " + (testpeers::ProjectRoot() / "tools" / "one-piece-town").string() + " " + dir.string();
    if (testpeers::RunCommand(command + " 2>&1", output) != 0) {
      ADD_FAILURE() << output;
      return {};
    }
    return " --set content.dir=" + dir.string();
  }

  static std::shared_ptr<WorldDateData> Dates(const PlayerData& player, const std::string& world) {
    for (const auto& dates : player._worldsDatesDatas)
      if (dates && dates->WorldID == world) return dates;
    return nullptr;
  }
};

TEST_F(WorldExampleE2E, FinishingTheFirstTownTakesTheGameIntoTheSecondWorldForGood) {
  const std::string contentOption = OnePieceTown();
  ASSERT_FALSE(contentOption.empty());
  const fs::path example = testpeers::ProjectRoot() / "tools" / "examples" / "world.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 32, output, LF_HEADLESS_BINARY, contentOption), 0)
      << output;

  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(player._worldName, "Seaside") << output;
  const auto cottage = Dates(player, "Cottage");
  const auto seaside = Dates(player, "Seaside");
  ASSERT_NE(cottage, nullptr);
  ASSERT_NE(seaside, nullptr) << "the next world's dates start with the switch";
  EXPECT_FALSE(cottage->EndDate.empty()) << "the first world is stamped finished";
  EXPECT_FALSE(seaside->StartDate.empty());
  EXPECT_TRUE(seaside->EndDate.empty());
  // A new game's 50 coins, and 1 each for the backpack's level-1 flowers and coin pile; the
  // town's prize of 25 gems on the new game's 25; the stars spent on the mailbox, and a new
  // world starts at none anyway.
  EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::SOFT), 52);
  EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::HARD), 50);
  EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::STARS), 0);

  const auto grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  ASSERT_NE(grids._BackpackGridTileSave, nullptr);
  for (const auto& slot : grids._BackpackGridTileSave->_GridTilesForSave)
    EXPECT_NE(slot->_State, Grids::BackpackGridTileState::ITEM) << "sold, yet still in slot " << slot->_ItemID;
  EXPECT_TRUE(e2e::ReadSave<SpawnerData>(saves.path(), "/spawner.dat").SpawnerSavableObjects().empty())
      << "no first-world item waits to be placed in the second world";

  const auto town = e2e::ReadSave<TownTasksDatas>(saves.path(), "/townTasks.dat");
  ASSERT_FALSE(town.Datas.empty());
  const auto& first = *town.Datas.front()->_TownTaskSave;
  EXPECT_EQ(first._TownFurnishingID, "furnishing-cottage");
  EXPECT_EQ(first._AcquiredTownFurnishingObjectsID, std::vector<std::string>{"cottage-2"});

  // A restart on the same folder carries on in Seaside.
  const fs::path idle = content.path() / "idle.input";
  std::ofstream(idle) << "8.0 quit\n";
  std::string again;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), idle, 9, again, LF_HEADLESS_BINARY,
                                 " --set tutorials.show=false" + contentOption),
            0)
      << again;
  const auto restarted = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(restarted._worldName, "Seaside") << again;
  EXPECT_EQ(restarted._worldsDatesDatas.size(), 2u) << "the second world is not entered again";
  ASSERT_NE(Dates(restarted, "Cottage"), nullptr);
  EXPECT_FALSE(Dates(restarted, "Cottage")->EndDate.empty()) << "the first world stays finished";
  EXPECT_EQ(e2e::SavedBalance(restarted, CurrencyType::SOFT), 52) << "nothing is sold twice";
}

}  // namespace
