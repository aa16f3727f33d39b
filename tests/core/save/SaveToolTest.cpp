// The save tool as tests and developers use it: next to the game's build, reading the key from
// the settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/save/DES.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;

fs::path ToolPath() {
  // build/tests/test_core -> build/app/lanternfield-savetool
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "lanternfield-savetool";
}

struct ToolRun {
  int status;
  std::string out;
};

ToolRun Tool(const std::string& args, const std::string& input = "") {
  const fs::path in = fs::temp_directory_path() / ("savetool-in-" + std::to_string(::getpid()));
  std::ofstream(in, std::ios::binary) << input;
  const std::string command = "'" + ToolPath().string() + "' " + args + " < '" + in.string() + "' 2>/dev/null";
  ToolRun r{-1, ""};
  r.status = testpeers::RunCommand(command, r.out);
  fs::remove(in);
  return r;
}

class SaveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(ToolPath())) GTEST_SKIP() << "lanternfield-savetool is not built";
  }
  testsupport::TestEngine eng;
  fs::path file = eng.dataDir() / "tutorial.dat";
};

TEST_F(SaveToolTest, EncryptsStdinAndDecryptsBackWithTheDefaultKey) {
  const std::string json = R"({"startedTutorial":"","_completedTutorialsIds":[]})";
  ASSERT_EQ(Tool("encrypt '" + file.string() + "'", json + "\n").status, 0);
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "9PjhtMdGdC1EKuadauAaLGDNqYIvpN7NRWJY+9X46xoeWVbyIPjE0yMoQGvjiHzwisLhT4hZ/sc=");
  ToolRun r = Tool("decrypt '" + file.string() + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, json + "\n");
}

TEST_F(SaveToolTest, KeyComesFromTheSettings) {
  std::ofstream(file) << DES::EncryptToBase64("{\"a\":1}", "abcdefgh");
  EXPECT_EQ(Tool("decrypt '" + file.string() + "'").status, 1);  // the default key cannot read it
  EXPECT_EQ(Tool("decrypt '" + file.string() + "' --set save.key=abcdefgh").out, "{\"a\":1}\n");
  const fs::path settings = eng.dataDir() / "settings.json";
  std::ofstream(settings) << R"({"save": {"key": "abcdefgh"}})";
  EXPECT_EQ(Tool("decrypt '" + file.string() + "' --settings '" + settings.string() + "'").out, "{\"a\":1}\n");
  EXPECT_EQ(Tool("decrypt '" + file.string() + "' --set save.key=short").status, 2);
  EXPECT_EQ(Tool("unpack '" + file.string() + "'").status, 2);
  EXPECT_EQ(Tool("decrypt '" + (eng.dataDir() / "none.dat").string() + "'").status, 1);
}

}  // namespace
