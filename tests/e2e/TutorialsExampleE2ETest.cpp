// The README's example of the whole tutorial chain: tools/examples/tutorials.input, played
// through the headless executable on an empty data folder, taps and drags where each
// tutorial's hand points. At its end every tutorial of the game's chain (read from the game
// itself, so a tutorial chained in later is asked for too) is completed in the tutorial file,
// in the order of the chain, and each of the fourteen files is whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/DES.h"
#include "core/save/SaveFiles.h"
#include "core/save/records/TutorialSaveData.h"
#include "engine/io/FolderLock.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/bot/TutorialRun.h"

namespace {

namespace fs = std::filesystem;

class TutorialsExampleE2E : public e2e::GameTest {};

const std::vector<std::string> kSaveFiles = {
    "userPreferences.dat", "tutorial.dat",       "gridsData.dat",  "quest.dat",  "npc.dat",
    "townTasks.dat",       "spawner.dat",        "collectedItemData.dat", "skinsData.dat",
    "shopData.dat",        "wheelOfFortuneData.dat", "dailyQuests.dat", "miniGames.dat", "halloween.dat"};

// What is wrong with the save folder: a file missing or not a record, anything beside the files.
std::vector<std::string> FolderFaults(const fs::path& dir) {
  std::vector<std::string> faults;
  for (const std::string& name : kSaveFiles) {
    std::ifstream in(dir / name, std::ios::binary);
    if (!in) {
      faults.push_back(name + " is missing");
      continue;
    }
    const std::string stored((std::istreambuf_iterator<char>(in)), {});
    try {
      const auto record = nlohmann::json::parse(DES::DecryptFromBase64(stored, SaveFiles::kDefaultKey));
      if (!record.is_object() || record.empty()) faults.push_back(name + " holds no record");
    } catch (const std::exception& e) {
      faults.push_back(name + " does not read: " + e.what());
    }
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (std::find(kSaveFiles.begin(), kSaveFiles.end(), name) == kSaveFiles.end() &&
        name != engine::io::FolderLock::kFileName)
      faults.push_back("left beside the saves: " + name);
  }
  return faults;
}

void TutorialsOn(testsupport::ContentOverride& content) {
  content.Edit("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = true; });
}

TEST_F(TutorialsExampleE2E, TheExamplePlaysEveryTutorialOfTheChainHeadless) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "tutorials.input";
  std::string output;
  // The script quits by itself after its last gesture; the limit only ends a run that hangs.
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 600, output), 0) << output;
  EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;
  const auto tutorials = e2e::ReadSave<TutorialSaveData>(saves.path(), "/tutorial.dat");
  for (const std::string& fault : FolderFaults(saves.path())) ADD_FAILURE() << fault;

  // The chain as the game knows it, from the same folder started again: it holds the player
  // past every tutorial, so none of them runs again.
  e2e::Session again(ntp.hostPort(), saves.path(), TutorialsOn);
  ASSERT_TRUE(again.PlayUntilSetUp());
  const auto chain = testsupport::bot::TutorialsOfTheGame();
  ASSERT_GE(chain.size(), 2u);
  EXPECT_EQ(tutorials._completedTutorialsIds, chain) << output;
  EXPECT_EQ(tutorials.startedTutorial, "");
  again.t.RunFor(2);
  EXPECT_EQ(TutorialManager::Instance->GetUIBgController(), nullptr) << "a tutorial started again";
  EXPECT_TRUE(UserPreferences::Instance()->canSave());
}

}  // namespace
