// The save tool as tests and developers use it: next to the game's build, reading the key from
// the settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/save/DES.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;

// /proc/self/exe links to the running test binary, so the tool is found from whatever directory
// the tests are started in. The first parent_path drops the binary's name and the second its
// directory; if either target moves within the build tree, this path must follow, or SetUp skips
// every test here.
fs::path ToolPath() {
  // build/tests/test_core -> build/app/lanternfield-savetool
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "lanternfield-savetool";
}

struct ToolRun {
  int status;
  std::string out;
};

// Runs the tool on `input`; `out` gets its standard output, and its errors too when `withErrors`.
ToolRun Tool(const std::string& args, const std::string& input = "", bool withErrors = false) {
  // The process id keeps test processes that run side by side from overwriting each other's input.
  // Within one process the runs follow one another, so one name is enough.
  const fs::path in = fs::temp_directory_path() / ("savetool-in-" + std::to_string(::getpid()));
  // The unnamed stream closes at the end of this statement, so the whole input is on disk before
  // the shell opens it.
  std::ofstream(in, std::ios::binary) << input;
  // `args` goes to the shell as it stands, so callers put the quotes around their own paths.
  const std::string command =
      "'" + ToolPath().string() + "' " + args + " < '" + in.string() + "'" + (withErrors ? " 2>&1" : " 2>/dev/null");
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
  // Uses `eng`, so it has to stay declared after it.
  fs::path file = eng.dataDir() / "tutorial.dat";
};

TEST_F(SaveToolTest, EncryptsStdinAndDecryptsBackWithTheDefaultKey) {
  const std::string json = R"({"startedTutorial":"","_completedTutorialsIds":[]})";
  ASSERT_EQ(Tool("encrypt '" + file.string() + "'", json + "\n").status, 0);
  std::ifstream in(file);
  // Comparing with a fixed text catches a change of format that encrypt and decrypt share, which a
  // round trip alone would let through. It covers the whole file, so a line break at its end would
  // fail too.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "9PjhtMdGdC1EKuadauAaLGDNqYIvpN7NRWJY+9X46xoeWVbyIPjE0yMoQGvjiHzwisLhT4hZ/sc=");
  ToolRun r = Tool("decrypt '" + file.string() + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, json + "\n");
}

TEST_F(SaveToolTest, KeyComesFromTheSettings) {
  // Encrypted by the cipher class directly, so the tool's own key matters only for reading.
  std::ofstream(file) << DES::EncryptToBase64("{\"a\":1}", "abcdefgh");
  EXPECT_EQ(Tool("decrypt '" + file.string() + "'").status, 1);  // the default key cannot read it
  EXPECT_EQ(Tool("decrypt '" + file.string() + "' --set save.key=abcdefgh").out, "{\"a\":1}\n");
  const fs::path settings = eng.dataDir() / "settings.json";
  std::ofstream(settings) << R"({"save": {"key": "abcdefgh"}})";
  EXPECT_EQ(Tool("decrypt '" + file.string() + "' --settings '" + settings.string() + "'").out, "{\"a\":1}\n");
  // Status 2 means the call itself is wrong, such as a key of five letters or an unknown command;
  // status 1 means a proper call whose work failed, such as a missing file.
  EXPECT_EQ(Tool("decrypt '" + file.string() + "' --set save.key=short").status, 2);
  EXPECT_EQ(Tool("unpack '" + file.string() + "'").status, 2);
  EXPECT_EQ(Tool("decrypt '" + (eng.dataDir() / "none.dat").string() + "'").status, 1);
}

TEST_F(SaveToolTest, EncryptRefusesWhatIsNotAJsonObjectSaysWhyAndLeavesTheFileAlone) {
  ASSERT_EQ(Tool("encrypt '" + file.string() + "'", "{\"kept\":true}").status, 0);
  std::ifstream before(file);
  const std::string stored(std::istreambuf_iterator<char>(before), {});
  struct Case {
    std::string input;
    const char* reason;
  };
  // The last input closes every bracket it opens, so its depth is the only thing that can be
  // refused.
  const std::vector<Case> cases = {
      {"[1,2]", "not an array"},
      {"\"text\"", "not a string"},
      {"42", "not a number"},
      {"", "the text is not JSON"},
      {"{\"a\":", "the text is not JSON"},
      {"{\"a\":1} trailing", "the text is not JSON"},
      {std::string(200000, '[') + std::string(200000, ']'), "nests deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 20));
    // Errors are merged into the output here because the reason is looked for in it.
    ToolRun r = Tool("encrypt '" + file.string() + "'", c.input, true);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(c.reason), std::string::npos) << r.out;
    std::ifstream after(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), stored);
  }
  // A new file is not made either.
  EXPECT_EQ(Tool("encrypt '" + (eng.dataDir() / "new.dat").string() + "'", "[]").status, 1);
  EXPECT_FALSE(fs::exists(eng.dataDir() / "new.dat"));
}

TEST_F(SaveToolTest, DecryptPrettyPrintsWithTheFieldsInTheirStoredOrder) {
  ASSERT_EQ(Tool("encrypt '" + file.string() + "'", R"({"z":1,"a":[1,{"b":"x"}]})").status, 0);
  // "z" before "a" would be swapped by a printer that sorts its keys.
  EXPECT_EQ(Tool("decrypt --pretty '" + file.string() + "'").out,
            "{\n  \"z\": 1,\n  \"a\": [\n    1,\n    {\n      \"b\": \"x\"\n    }\n  ]\n}\n");
  EXPECT_EQ(Tool("decrypt '" + file.string() + "'").out, "{\"z\":1,\"a\":[1,{\"b\":\"x\"}]}\n");
  EXPECT_EQ(Tool("encrypt --pretty '" + file.string() + "'", "{}").status, 2);

  // A file that holds no JSON object cannot be shown indented; the plain form still shows it.
  std::ofstream(file, std::ios::trunc) << DES::EncryptToBase64("not json", "q7wz2kx9");
  ToolRun r = Tool("decrypt --pretty '" + file.string() + "'", "", true);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("not JSON"), std::string::npos) << r.out;
  EXPECT_EQ(Tool("decrypt '" + file.string() + "'").out, "not json\n");
}

}  // namespace
