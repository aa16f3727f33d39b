// What the settings refuse or warn about: run lengths out of range, texts nested too deeply and
// keys nothing reads.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Settings;
using testsupport::TestEngine;

// Puts a program name in front, because ParseCommandLine takes the argc and argv form in which the
// first entry is not an option. The list is taken by value, so the caller's case table stays as it
// was.
void Parse(Settings& s, std::vector<const char*> args) {
  args.insert(args.begin(), "lf");
  s.ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(SettingsLimits, RunLengthsFromZeroToTenMillionSecondsAreAcceptedFromEverySource) {
  TestEngine t;
  // Kept as a named string because the table below stores pointers into it through c_str(); it
  // must outlive the cases.
  const auto file = (t.dataDir() / "settings.json").string();
  struct Case {
    std::vector<const char*> args;
    std::string fileText;  // empty: no settings file
    bool accepted;
  };
  // Both ends of the range are tried together with their neighbours: 0 and 10000000 pass, -1 and
  // 10000001 do not. The same limit has to hold for --seconds, for --set and for a settings file.
  const std::vector<Case> cases = {
      {{"--seconds", "0"}, "", true},
      {{"--seconds", "10000000"}, "", true},
      {{"--seconds", "12.5"}, "", true},
      {{"--seconds", "-1"}, "", false},
      {{"--seconds", "10000001"}, "", false},
      {{"--seconds", "1e300"}, "", false},
      {{"--seconds", "inf"}, "", false},
      {{"--seconds", "nan"}, "", false},
      {{"--set", "seconds=-5"}, "", false},
      {{"--set", "seconds=soon"}, "", false},
      {{"--settings", file.c_str()}, R"({"seconds": 1e9})", false},
      {{"--settings", file.c_str()}, R"({"seconds": 60})", true},
  };
  for (const Case& c : cases) {
    // The last argument is the value or the file's path. The inner parentheses build a std::string
    // first, since two plain character pointers cannot be added.
    SCOPED_TRACE(c.args.back() + (" " + c.fileText));
    if (!c.fileText.empty()) std::ofstream(file) << c.fileText;
    Settings s;
    if (c.accepted) {
      EXPECT_NO_THROW(Parse(s, c.args));
    } else {
      try {
        Parse(s, c.args);
        ADD_FAILURE() << "accepted";
      } catch (const std::invalid_argument& e) {
        // The message speaks of --seconds even when the value came from --set or from the file.
        EXPECT_NE(std::string(e.what()).find("--seconds must be a number from 0 to 10000000"), std::string::npos)
            << e.what();
      }
    }
  }
}

TEST(SettingsLimits, ASettingsFileNestedTooDeeplyIsRefusedBeforeItIsParsed) {
  TestEngine t;
  const auto file = t.dataDir() / "settings.json";
  // A depth of 3 gives {"a":{"a":{}}}: two openers, the empty object, then two closers.
  auto nested = [](int depth) {  // {"a":{"a":...{}...}} with `depth` objects
    std::string text;
    for (int i = 1; i < depth; ++i) text += "{\"a\":";
    text += "{}";
    text += std::string(depth - 1, '}');
    return text;
  };
  // 64 levels is the deepest text accepted. The stream is a temporary that closes at the end of
  // the statement, so the content is on file before LoadFile reads it.
  std::ofstream(file) << nested(64);
  Settings shallow;
  EXPECT_NO_THROW(shallow.LoadFile(file.string()));

  // One level too many, then far too many. The last two texts never close their brackets, so
  // getting the depth message rather than a syntax error shows that the depth is checked first.
  for (const std::string& text : {nested(65), nested(200000), std::string(200000, '['),
                                  "{\"window\": " + std::string(100, '[') + "}"}) {
    std::ofstream(file, std::ios::trunc) << text;
    Settings s;
    try {
      s.LoadFile(file.string());
      ADD_FAILURE() << "accepted a text of " << text.size() << " bytes";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(file.string()), std::string::npos) << message;
      EXPECT_NE(message.find("nests deeper than 64 levels"), std::string::npos) << message;
    }
  }
  // Brackets inside texts are only text.
  std::ofstream(file, std::ios::trunc) << R"({"a": ")" + std::string(1000, '[') + R"(\"{"})";
  // The text holds 1000 brackets and an escaped quote followed by a brace. A check that took the
  // escaped quote for the end of the text would count that brace as a level.
  Settings text;
  EXPECT_NO_THROW(text.LoadFile(file.string()));

  Settings flag;
  // The value is balanced, so only its 100 levels speak against it. From the command line the
  // refusal is an invalid_argument, where LoadFile throws a runtime_error.
  const std::string deep = "x=" + std::string(100, '[') + std::string(100, ']');
  EXPECT_THROW(Parse(flag, {"--set", deep.c_str()}), std::invalid_argument);
}

TEST(SettingsKeys, UnknownKeysFromTheFileAndFromSetAreNamedWithTheClosestKnownKey) {
  TestEngine t;
  const auto file = t.dataDir() / "settings.json";
  // Nested objects and dotted names lead to the same kind of key: "kye" inside "save" is reported
  // as save.kye, just as "time.ntpHots" is written out in full.
  std::ofstream(file) << R"({"save": {"kye": "abcdefgh", "key": "abcdefgh"}, "time.ntpHots": "a:1",
                            "window": {"width": 720}, "colour": "red", "dataDir": "/tmp/x"})";
  Settings s;
  // Makes save.key known, so that only its misspelling is reported and it can be offered as the
  // closest key.
  s.AddKnownKeys({"save.key"});
  Parse(s, {"--settings", file.string().c_str(), "--set", "logLevl=warning", "--set", "device.culture=pl-PL",
            "--headless", "--seconds", "3"});
  // The keys come back sorted, not in the order they were read: logLevl from --set stands between
  // two keys from the file.
  EXPECT_EQ(s.UnknownKeys(), (std::vector<std::string>{"colour", "logLevl", "save.kye", "time.ntpHots"}));
  EXPECT_EQ(s.ClosestKnownKey("save.kye"), "save.key");
  EXPECT_EQ(s.ClosestKnownKey("time.ntpHots"), "time.ntpHost");
  // A difference in letter case does not keep a key from finding its match.
  EXPECT_EQ(s.ClosestKnownKey("LOGLEVL"), "logLevel");

  s.WarnAboutUnknownKeys();
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning,
                               "unknown setting 'save.kye' is ignored; the closest known setting is 'save.key'"));
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning,
                               "unknown setting 'logLevl' is ignored; the closest known setting is 'logLevel'"));
  // One warning for each of the four unknown keys listed above.
  EXPECT_EQ(t.log().Count("unknown setting"), 4);
  EXPECT_FALSE(t.log().Contains("abcdefgh"));  // a warning names keys, never values
}

}  // namespace
