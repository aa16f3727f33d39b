// Each tutorial of the chain killed in its middle: the headless game, played by the player bot
// (lanternfield-tutorial-bot), is killed with SIGKILL after the first gesture of a tutorial and
// started again on the same folder. The game written by the tutorial before it is what the disk
// holds, so the restarted game must run the killed tutorial again from its first step (nothing
// of it done, nothing skipped, the ones before it still completed) and play it to its end. One
// sequence of runs covers the chain: each restart plays the killed tutorial whole, goes on into
// the next one and is killed there, so the test costs about one play of the chain and a start-up
// per tutorial.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/records/TutorialSaveData.h"
#include "tests/support/GameProcess.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;

// Real seconds a run may take to reach the point it is waited for, under the sanitizers on a
// busy machine; a run that takes longer is reported by what it was waiting for.
constexpr double kRunSeconds = 240;

// What a run of the bot played: the gestures of each tutorial in order, as the log says them.
struct Played {
  std::vector<std::string> chain;
  std::map<std::string, std::vector<std::string>> gestures;
  std::vector<std::string> order;  // the tutorials in the order the run met them
};

Played ReadLog(const std::string& log) {
  Played p;
  static const std::regex chain(R"(\[Bot\] The tutorials of the game: (.*))");
  static const std::regex gesture(R"(\[Bot\] (\w+): gesture \d+ \((.*)\) played)");
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, chain)) {
      std::istringstream names(m[1].str());
      for (std::string name; std::getline(names >> std::ws, name, ',');) p.chain.push_back(name);
    } else if (std::regex_search(line, m, gesture)) {
      if (p.gestures[m[1]].empty()) p.order.push_back(m[1]);
      p.gestures[m[1]].push_back(m[2]);
    }
  }
  return p;
}

// The gestures the hand asked for, as "tap X Y" or "drag X1 Y1 X2 Y2", from the bot's log lines.
std::vector<std::string> HandGestures(const std::vector<std::string>& played) {
  std::vector<std::string> out;
  for (const std::string& g : played)
    if (g.rfind("hand ", 0) == 0) out.push_back(g.substr(5));
  return out;
}

// The hand's gestures of each tutorial in the example's script, which the bot recorded from an
// uninterrupted play of the chain ("# Backpack" opens a tutorial; "# hand" ends each of its lines).
std::map<std::string, std::vector<std::string>> ExampleHandGestures() {
  std::map<std::string, std::vector<std::string>> out;
  std::ifstream in(testpeers::ProjectRoot() / "tools" / "examples" / "tutorials.input");
  static const std::regex section(R"(^# (\w+)\s*$)");
  static const std::regex hand(R"(^[\d.]+\s+(tap|drag)\s+([\d\s]+?)\s*#\s*hand\s*$)");
  std::string tutorial;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, section)) {
      tutorial = m[1];
    } else if (std::regex_search(line, m, hand)) {
      std::istringstream numbers(m[2].str());
      std::vector<std::string> xy;
      for (std::string n; numbers >> n;) xy.push_back(n);
      if (m[1] == "drag" && xy.size() == 5) xy.pop_back();  // the drag's steps
      std::string gesture = m[1];
      for (const std::string& n : xy) gesture += " " + n;
      out[tutorial].push_back(gesture);
    }
  }
  return out;
}

class TutorialKillTest : public ::testing::Test {
 protected:
  testpeers::LocalNtpServer ntp;
  testpeers::TempDir saves;
  testpeers::TempDir logs;

  void SetUp() override {
    if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
    std::string why;
    ASSERT_TRUE(ntp.Start(why)) << why;
  }

  // The bot's game on the test's folder, stopping in `freezeIn` (none: it plays to the end).
  std::unique_ptr<testsupport::GameProcess> Start(int run, const std::string& freezeIn) {
    std::vector<std::string> args{"--ntp-host", ntp.hostPort(), "--data-dir", saves.path().string(),
                                  "--set", "time.worldTimeUrl=http://127.0.0.1:9/", "--set", "tutorials.show=true"};
    if (!freezeIn.empty()) args.insert(args.end(), {"--freeze-in", freezeIn});
    return std::make_unique<testsupport::GameProcess>(LF_TUTORIAL_BOT, args,
                                                      logs.path() / ("run-" + std::to_string(run) + ".log"));
  }

  std::vector<std::string> Completed() const {
    const auto saved = testsupport::ReadSavedFile<TutorialSaveData>(saves.path() / "tutorial.dat");
    return saved ? saved->_completedTutorialsIds : std::vector<std::string>{};
  }
};

TEST_F(TutorialKillTest, AKilledTutorialStartsAgainFromItsFirstStepAndThenPlaysToItsEnd) {
  // Run 0 learns the chain from the game and is killed in its first tutorial; run k is killed in
  // tutorial k, after it played tutorial k - 1 again; the last run plays to the end.
  std::vector<std::string> chain;
  Played before;  // the run before: killed in the tutorial the next run must play again
  for (std::size_t run = 0;; ++run) {
    const bool last = run > 0 && run == chain.size();
    const std::string killIn = run == 0 ? "Merging" : last ? "" : chain[run];
    auto game = Start(static_cast<int>(run), killIn);
    if (last) {
      ASSERT_EQ(game->Wait(kRunSeconds), 0) << "the last run did not play the chain to its end:\n" << game->Log();
    } else {
      ASSERT_TRUE(game->WaitForLine("[Bot] Frozen in " + killIn, kRunSeconds))
          << "run " << run << " never stood in the middle of " << killIn << ":\n" << game->Log();
      game->Signal(SIGKILL);
      ASSERT_EQ(game->Wait(30), 128 + SIGKILL);
    }
    const Played played = ReadLog(game->Log());
    if (run == 0) {
      chain = played.chain;
      ASSERT_GE(chain.size(), 2u) << game->Log();
      ASSERT_EQ(chain.front(), "Merging");
    }
    SCOPED_TRACE("run " + std::to_string(run) + (killIn.empty() ? " to the end" : " killed in " + killIn));

    // What the disk holds after the kill: the tutorials before the killed one, in order, and
    // nothing of the killed one (a new game killed in its first tutorial has written nothing).
    const std::size_t done = last ? chain.size() : run;
    EXPECT_EQ(Completed(), std::vector<std::string>(chain.begin(), chain.begin() + static_cast<long>(done)));
    if (run == 0) {
      EXPECT_FALSE(fs::exists(saves.path() / "tutorial.dat")) << "a new game wrote before its first tutorial ended";
    }

    // The run met the tutorials from the killed one on, none before it.
    const std::size_t from = run == 0 ? 0 : run - 1;
    ASSERT_FALSE(played.order.empty()) << game->Log();
    EXPECT_EQ(played.order.front(), chain[from]) << "the restarted game did not begin with the killed tutorial";
    if (run > 0) {
      // From its first step: the first gesture the tutorial asks for is the one it asked for
      // before the kill.
      const auto& again = played.gestures.at(chain[from]);
      const auto& first = before.gestures.at(chain[from]);
      ASSERT_EQ(first.size(), 1u);
      EXPECT_EQ(again.front(), first.front()) << "the killed tutorial did not start again at its first step";
      // And its hand asks for every step an uninterrupted play of the chain asks for (the
      // example's script, recorded by the same bot): none of its steps is skipped.
      const auto uninterrupted = ExampleHandGestures();
      ASSERT_TRUE(uninterrupted.count(chain[from]))
          << "tools/examples/tutorials.input has no " << chain[from] << ": record it again (tools/record-tutorials)";
      EXPECT_EQ(HandGestures(again), uninterrupted.at(chain[from])) << chain[from] << " after the restart";
      // Then its end: the next tutorial of the chain followed (or, in the last run, the chain ended).
      if (last)
        EXPECT_EQ(played.order, std::vector<std::string>{chain[from]});
      else
        EXPECT_EQ(played.order, (std::vector<std::string>{chain[from], chain[run]}));
    }
    before = played;
    if (last) break;
  }
}

}  // namespace
