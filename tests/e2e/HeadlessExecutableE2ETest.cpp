// The headless executable is the game without its window: it must load no window library and
// still play what the README shows.
#include <gtest/gtest.h>

#include "tests/e2e/GameSession.h"

namespace {

using e2e::GameTest;

class HeadlessExecutableE2E : public GameTest {};

// The dynamic loader lists what it would load and stops, so nothing of the game runs.
TEST(HeadlessExecutable, LoadsNoWindowLibrary) {
  std::string libraries;
  ASSERT_EQ(testpeers::RunCommand("env LD_TRACE_LOADED_OBJECTS=1 " + std::string(LF_HEADLESS_BINARY), libraries), 0);
  EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  EXPECT_EQ(libraries.find("SDL"), std::string::npos) << libraries;
  EXPECT_EQ(libraries.find("libcurl"), std::string::npos) << libraries;

  std::string help;
  ASSERT_EQ(testpeers::RunCommand(std::string(LF_HEADLESS_BINARY) + " --help", help), 0);
  EXPECT_NE(help.find("always runs headless"), std::string::npos) << help;
}

// Time comes over NTP here, so nothing asks an HTTPS source and libcurl must never be loaded:
// the dynamic loader's own log names every file it opens, linked or opened later.
TEST_F(HeadlessExecutableE2E, StartsTheGameRoomWithoutLoadingTheHttpsLibrary) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "merge-two-flowers.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 12, output,
                                 "env LD_DEBUG=files " + std::string(LF_HEADLESS_BINARY)),
            0)
      << output;
  EXPECT_NE(output.find("The game room is set up after "), std::string::npos) << output;
  EXPECT_NE(output.find("file=libc.so"), std::string::npos) << output;
  EXPECT_EQ(output.find("libcurl"), std::string::npos) << output;
}

TEST_F(HeadlessExecutableE2E, PlaysTheReadmeExampleAndSaysWhenTheGameRoomIsSetUp) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "merge-two-flowers.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 12, output, LF_HEADLESS_BINARY), 0) << output;
  EXPECT_NE(output.find("The game room is set up after "), std::string::npos) << output;
  EXPECT_EQ(e2e::SavedItemAt(e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat"), {3, 1}), "flowers-2") << output;
}

}  // namespace
