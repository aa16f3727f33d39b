/*
 * Pins down which addresses may be opened and how an accepted one reaches the system. The rule is
 * first checked on its own with a table, then through the engine's recording opener, and last
 * through the xdg-open path with a real child process. That last test changes the process-wide
 * PATH, so it has to put the old value back before anything can end the test.
 */
#include "engine/sdk/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;

TEST(UrlOpener, OnlyAbsoluteHttpsAddressesAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The accepted rows allow a port, query, fragment and percent escapes. The refused rows fix the
  // limits: the scheme must be lower-case https, the host must be present and not start with a
  // hyphen, the port must be numeric, and a user part, blanks, quotes, backslashes and line breaks
  // are all refused.
  const Case cases[] = {
      {"https://lanternfield.example/store", true},
      {"https://lanternfield.example", true},
      {"https://shop.lanternfield.example:8443/app?id=7&from=game#top", true},
      {"https://lanternfield.example/a%20b", true},
      {"http://lanternfield.example/store", false},
      {"HTTPS://lanternfield.example", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"lanternfield.example/store", false},
      {"/store", false},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"https://-lanternfield.example", false},
      {"https://lanternfield.example/a b", false},
      {"https://lanternfield.example/\"quoted\"", false},
      {"https://lanternfield.example/a\\b", false},
      {"https://lanternfield.example/\nnext", false},
      {"https://lanternfield.example:port/", false},
      {"https://user@lanternfield.example/", false},
      {" https://lanternfield.example", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(UrlOpener, TheRecordingOpenerKeepsWhatItOpensAndRefusesTheRest) {
  testsupport::TestEngine t;
  // The engine must exist before Urls() is called. Casting to a reference throws if it holds
  // another kind of opener, so the test cannot pass on the wrong one.
  auto& opener = dynamic_cast<engine::RecordingUrlOpener&>(engine::Urls());
  EXPECT_TRUE(opener.Open("https://lanternfield.example/privacy"));
  EXPECT_FALSE(opener.Open("file:///home/player/.bashrc"));
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://lanternfield.example/privacy"});
  EXPECT_TRUE(t.log().Contains("Not opening \"file:///home/player/.bashrc\""));
}

// A stand-in xdg-open first on the PATH writes each argument it gets on a line of its own.
TEST(UrlOpener, XdgOpenGetsTheAddressAsItsOneArgumentWithoutAShell) {
  testsupport::TestEngine t;
  testpeers::TempDir dir;
  const fs::path out = dir.path() / "args.txt";
  const fs::path marker = dir.path() / "pwned";
  {
    std::ofstream script(dir.path() / "xdg-open");
    // Each argument is appended as its own line, so an address split in two would give two lines
    // in the output.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << out.string() << "'; done\n";
  }
  // A PATH search runs only files with execute permission, which a newly written file normally
  // lacks.
  fs::permissions(dir.path() / "xdg-open", fs::perms::owner_all);
  // The value is copied because the pointer from getenv may become invalid once setenv changes the
  // variable.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
  // What a shell would run: a command substitution, a second command and a background job.
  const std::string url = "https://lanternfield.example/a?b=$(touch%20" + marker.string() + ");c&d=1";
  engine::XdgUrlOpener opener;
  const bool started = opener.Open(url);
  // Restored before the assertion below, which returns from the test on failure and would leave
  // the changed PATH to later tests.
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(started);
  // The script runs as a separate process and may write after Open returns, so this waits up to
  // about five seconds.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(written, url + "\n") << "one argument, exactly the address";
  EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
