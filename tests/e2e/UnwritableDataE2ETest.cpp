// The whole game on a data folder it cannot write: the player is told that progress is not being
// saved, the log says so once per file with the folder named, and once the folder can be
// written again every record reaches it without a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/localization/Localization.h"
#include "core/save/records/PlayerData.h"
#include "core/ui/SaveFailureNotice.h"
#include "tests/e2e/GameSession.h"

namespace {

namespace fs = std::filesystem;

class UnwritableDataE2E : public e2e::GameTest {};

const std::vector<std::string> kSaveFiles = {
    "/userPreferences.dat", "/tutorial.dat", "/gridsData.dat",          "/quest.dat",       "/npc.dat",
    "/townTasks.dat",       "/spawner.dat",  "/collectedItemData.dat",  "/skinsData.dat",   "/shopData.dat",
    "/wheelOfFortuneData.dat", "/dailyQuests.dat", "/miniGames.dat", "/halloween.dat"};

TEST_F(UnwritableDataE2E, ThePlayerIsToldProgressIsNotSavedAndEveryRecordIsWrittenOnceTheFolderMends) {
  const auto& names = kSaveFiles;
  // A folder where each file's temporary copy goes: every write fails, for the super-user too.
  e2e::Session game(ntp.hostPort(), saves.path());
  for (const auto& name : names) fs::create_directory(testsupport::SaveTemporaryPath(saves.path(), name));

  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(3);  // hundreds of frames, each asking for the player file

  const std::string folder = "in the data folder '" + saves.path().string() + "'";
  int failed = 0;
  for (const auto& name : names) {
    const int reports = game.t.log().Count("\"" + name + "\" was not written " + folder);
    EXPECT_LE(reports, 1) << name;
    failed += reports;
    EXPECT_FALSE(fs::exists(saves.path().string() + name)) << name;
  }
  EXPECT_EQ(game.t.log().Count("\"/userPreferences.dat\" was not written"), 1);
  EXPECT_GE(failed, 2);

  auto* notice = engine::FindObjectOfType<SaveFailureNotice>();
  ASSERT_NE(notice, nullptr) << "the assembled game has no save-failure notice";
  ASSERT_TRUE(notice->IsShowing());
  EXPECT_TRUE(notice->_text->gameObject()->activeInHierarchy());
  EXPECT_EQ(notice->_text->text(), Localization::GetTranslation(SaveFailureNotice::kTextKey));
  EXPECT_EQ(notice->_text->text().find(Localization::MissingTranslationPrefix), std::string::npos);

  // The folder mends while the game runs.
  for (const auto& name : names) fs::remove(testsupport::SaveTemporaryPath(saves.path(), name));
  ASSERT_TRUE(game.t.StepUntil([&] { return !notice->IsShowing(); }, 120 * 40));
  for (const auto& name : names) {
    if (game.t.log().Contains("\"" + name + "\" was not written")) {
      EXPECT_TRUE(fs::exists(saves.path().string() + name)) << name;
    }
  }
  EXPECT_EQ(game.t.log().Count("was written again"), failed);
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(player._worldName, "Cottage");
}

}  // namespace
