// The headless game as a player starts it twice, or stops it from outside: a second copy on the
// data folder of a running one ends at once with exit code 2 and a message naming the folder,
// and the first plays on and keeps everything; the lock of a killed copy never stands in the way;
// SIGTERM and SIGINT end a run as its own quit does, with what it saved on the disk.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/save/records/QuestData.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameProcess;

class InstanceLockE2E : public e2e::GameTest {
 protected:
  testpeers::TempDir logs;

  // The headless game for up to `seconds` on `data`, playing `input` (none: idle).
  std::vector<std::string> Args(const fs::path& data, double seconds, const fs::path& input = {}) {
    std::vector<std::string> args = {"--seconds",   std::to_string(seconds), "--ntp-host", ntp.hostPort(),
                                     "--set",       "time.worldTimeUrl=http://127.0.0.1:9/", "--data-dir",
                                     data.string(), "--set",    "tutorials.show=false"};
    if (!input.empty()) {
      args.push_back("--input");
      args.push_back(input.string());
    }
    return args;
  }
  static fs::path Example(const std::string& name) { return testpeers::ProjectRoot() / "tools" / "examples" / name; }
  // The first quest without the script's own quit: the game plays on until it is told to stop.
  fs::path QuestWithoutQuit() {
    const fs::path input = logs.path() / "quest-no-quit.input";
    std::ifstream in(Example("quest.input"));
    std::ofstream out(input);
    for (std::string line; std::getline(in, line);)
      if (line.find("quit") == std::string::npos) out << line << "\n";
    return input;
  }
  static bool QuestHandedIn(const fs::path& data) {
    const auto quests = e2e::ReadSave<QuestData>(data, "/quest.dat");
    const auto& done = quests._WhimQuestProgressSaved->CompletedQuestsID;
    return std::find(done.begin(), done.end(), "quest-W1-1") != done.end();
  }
};

TEST_F(InstanceLockE2E, ASecondCopyOnTheSameFolderEndsWithExitCodeTwoAndTheFirstKeepsEverything) {
  GameProcess first(LF_HEADLESS_BINARY, Args(saves.path(), 600, QuestWithoutQuit()), logs.path() / "first.log");
  ASSERT_TRUE(first.WaitForLine("The game room is set up after", 60)) << first.Log();

  GameProcess second(LF_HEADLESS_BINARY, Args(saves.path(), 5), logs.path() / "second.log");
  EXPECT_EQ(second.Wait(60), 2) << second.Log();
  EXPECT_NE(second.Log().find("the data folder '" + saves.path().string() + "' is in use by another copy of the game"),
            std::string::npos)
      << second.Log();
  EXPECT_EQ(second.Log().find("The game room is set up"), std::string::npos) << "the second copy read nothing";

  ASSERT_TRUE(first.WaitForLine("New main quest inedex", 90)) << first.Log();
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(60), 0) << first.Log();
  EXPECT_TRUE(QuestHandedIn(saves.path())) << first.Log();
  EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::STARS), 10);
}

TEST_F(InstanceLockE2E, TheLockOfAKilledCopyNeverBlocksTheNext) {
  {
    GameProcess killed(LF_HEADLESS_BINARY, Args(saves.path(), 600), logs.path() / "killed.log");
    ASSERT_TRUE(killed.WaitForLine("The game room is set up after", 60)) << killed.Log();
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.Wait(30), 128 + SIGKILL);
  }
  ASSERT_TRUE(fs::exists(saves.path() / "instance.lock"));
  GameProcess next(LF_HEADLESS_BINARY, Args(saves.path(), 3), logs.path() / "next.log");
  EXPECT_EQ(next.Wait(60), 0) << next.Log();
  EXPECT_NE(next.Log().find("The game room is set up after"), std::string::npos) << next.Log();
}

TEST_F(InstanceLockE2E, SigtermAndSigintEndTheRunWithWhatItSavedOnTheDisk) {
  const fs::path input = QuestWithoutQuit();
  for (const int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    const fs::path data = logs.path() / ("data-" + std::to_string(sig));
    GameProcess game(LF_HEADLESS_BINARY, Args(data, 600, input), logs.path() / ("signalled-" + std::to_string(sig) + ".log"));
    ASSERT_TRUE(game.WaitForLine("New main quest inedex", 90)) << game.Log();
    game.Signal(sig);
    EXPECT_EQ(game.Wait(60), 0) << game.Log();
    EXPECT_TRUE(QuestHandedIn(data)) << game.Log();
    EXPECT_EQ(e2e::SavedBalance(data, CurrencyType::STARS), 10);
  }
}

}  // namespace
