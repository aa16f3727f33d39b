// The game executable given something a user got wrong: it says what, in terms of the option to
// change, and ends with exit code 2 instead of running on or waiting for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/save/DES.h"
#include "core/save/SaveFiles.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;

// What one run of the executable left behind: the value RunCommand returned for it, and its
// console text.
struct GameRun {
  int status;
  std::string output;
};

// The game, headless for `seconds` at most, with no time source that answers.
GameRun Game(const std::string& options, double seconds = 20) {
  // `options` goes after the defaults, so a case can give `--seconds` a second time: with "
  // --seconds -1" the command holds both 20.000000 and -1. The final 2>&1 folds the error stream
  // into the captured text, so a message is found whichever stream it was printed on.
  const std::string command = std::string(LF_GAME_BINARY) + " --headless --seconds " + std::to_string(seconds) +
                              " --ntp-host 127.0.0.1:9 --set time.worldTimeUrl=http://127.0.0.1:9/ " + options +
                              " 2>&1";
  GameRun r{-1, ""};
  r.status = testpeers::RunCommand(command, r.output);
  return r;
}

// The single quotes keep the shell from splitting a path at a space. They hold only for a path
// that has no single quote of its own.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(StartupErrorsE2E, WhatAUserGotWrongEndsTheRunWithExitCodeTwoAndSaysWhichOptionToChange) {
  testpeers::TempDir tmp;
  const fs::path data = tmp.path() / "data";
  const std::string dataDir = " --data-dir " + Quoted(data);
  // Not created here, so the checks at the end must allow for a folder that never came to exist.
  const fs::path keyData = tmp.path() / "key-data";

  const fs::path notAFolder = tmp.path() / "a-file";
  // The unnamed stream closes at the end of the statement, so the file is complete before any game
  // starts.
  std::ofstream(notAFolder) << "not a folder";

  const fs::path noRoot = tmp.path() / "content";
  // The removal below works on a full copy, which leaves the project's own content whole for other
  // tests.
  fs::copy(testpeers::ProjectRoot() / "content", noRoot, fs::copy_options::recursive);
  fs::remove(noRoot / "database" / "DatabaseReferences.json");

  // A folder of a game saved with the usual key.
  const fs::path otherKey = tmp.path() / "other-key";
  fs::create_directories(otherKey);
  std::ofstream(otherKey / "userPreferences.dat") << DES::EncryptToBase64("{\"_questDoneCount\":3}", SaveFiles::kDefaultKey);
  // The encrypted bytes as they lie on disk, read before any run, to be compared with the same
  // file afterwards.
  const std::string savedBefore = [&] {
    std::ifstream in(otherKey / "userPreferences.dat");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();

  const fs::path badScript = tmp.path() / "taps.input";
  std::ofstream(badScript) << "1.0 tapp 540 384\n";

  const fs::path deepSettings = tmp.path() / "deep.json";
  {
    std::ofstream out(deepSettings);
    // Each level opens with 5 characters and closes with 1, so the file is 200,000 * 6 + 1 =
    // 1,200,001 bytes of balanced JSON: only its depth is left to refuse. The enclosing block
    // closes the stream before the runs.
    for (int i = 0; i < 200000; ++i) out << "{\"a\":";
    out << "1" << std::string(200000, '}');
  }

  // `what` labels a failure, `options` is appended to the command line, and every text in `said`
  // must occur in the output.
  struct Case {
    const char* what;
    std::string options;
    std::vector<std::string> said;
  };
  // The two save key cases have data folders of their own because these are inspected after the
  // loop; sharing `data` would mix in files from other runs.
  const std::vector<Case> cases = {
      {"a save key of the wrong length", " --data-dir " + Quoted(keyData) + " --set save.key=abc",
       {"\"save.key\" must be exactly 8 bytes"}},
      {"content without its root", dataDir + " --set content.dir=" + Quoted(noRoot),
       {"no DatabaseReferences with ID 'DatabaseReferences'"}},
      {"a data folder that is a file", " --data-dir " + Quoted(notAFolder), {"--data-dir", notAFolder.string()}},
      {"settings nested 200,000 levels deep", dataDir + " --settings " + Quoted(deepSettings),
       {"nests deeper than 64 levels", deepSettings.string()}},
      {"an input script with a typing error", dataDir + " --input " + Quoted(badScript),
       {"--input", "unknown gesture 'tapp'"}},
      {"a run length below zero", dataDir + " --seconds -1", {"--seconds must be a number from 0 to 10000000"}},
      {"a run length of centuries", dataDir + " --seconds 1e10", {"--seconds must be a number from 0 to 10000000"}},
      {"a log level the engine does not know", dataDir + " --set logLevel=loud",
       {"the setting \"logLevel\" cannot be used", "unknown log level 'loud'"}},
      {"a reachability the engine does not know", dataDir + " --set net.reachability=wifi",
       {"the setting \"net.reachability\" cannot be used", "use none, carrier, lan or auto"}},
      {"a save key of the right length that opens none of the files", " --data-dir " + Quoted(otherKey) +
       " --set save.key=abcdefgh", {"with the save key of the setting \"save.key\"", otherKey.string()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameRun r = Game(c.options);
    // A run that overlooked the mistake and played out its time would end with 0, as in the test
    // below, and so fail here.
    EXPECT_EQ(r.status, 2) << r.output;
    for (const auto& text : c.said) EXPECT_NE(r.output.find(text), std::string::npos) << text << "\n" << r.output;
  }
  // The key that opens nothing set nothing aside and wrote nothing.
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(otherKey)) left.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before the exact comparison.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"instance.lock", "userPreferences.dat"}));
  {
    std::ifstream in(otherKey / "userPreferences.dat");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), savedBefore);
  }
  // The refused key left its folder as it was: nothing was read as damaged or written (the lock
  // that kept other copies of the game out is all there is).
  if (fs::exists(keyData)) {
    for (const auto& e : fs::directory_iterator(keyData)) EXPECT_EQ(e.path().filename(), "instance.lock");
  }
}

// Unlike the mistakes above, an unknown setting only warns, so the run ends with 0. One
// misspelling comes from the settings file and one from the command line, to cover both ways in.
TEST(StartupErrorsE2E, AMisspeltSettingIsNamedWithTheSettingItWasMeantToBe) {
  testpeers::TempDir tmp;
  const fs::path settings = tmp.path() / "settings.json";
  // The nested key is reported by its dotted path, save.kye.
  std::ofstream(settings) << R"({"save": {"kye": "abcdefgh"}})";
  const GameRun r = Game("--data-dir " + Quoted(tmp.path() / "data") + " --settings " + Quoted(settings) +
                         " --set time.ntpHots=127.0.0.1:9",
                     0.5);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("WARNING unknown setting 'save.kye' is ignored; the closest known setting is 'save.key'"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("unknown setting 'time.ntpHots' is ignored; the closest known setting is 'time.ntpHost'"),
            std::string::npos)
      << r.output;
}

}  // namespace
