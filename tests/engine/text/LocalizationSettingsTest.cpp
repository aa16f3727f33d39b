/*
 * Covers the path from a locale file's JSON to the text a label shows. Files are parsed and added
 * to the settings, where several may feed one locale, and a lookup goes through the selected
 * locale and then its fallbacks. Changing the selection notifies listeners, and LocalizedString
 * builds on that to send fresh text to its subscribers. A missing text gives an empty string,
 * whereas a broken file throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedString.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Pastes its arguments into the JSON unescaped, so entries must be a complete JSON object and the
// other strings must not contain quotes or backslashes. The code doubles as the display name and
// the file name.
LocaleFile File(const std::string& code, const std::string& fallback, const std::string& entries,
                const std::string& table = "Game") {
  std::string json = R"({"locale":")" + code + R"(","name":")" + code + R"(","fallback":")" + fallback +
                     R"(","table":")" + table + R"(","entries":)" + entries + "}";
  return LocaleFile::Parse(json, code + ".json");
}

// Members are initialised in order of declaration, so the engine exists before Current() is
// called.
struct LocalizationSettingsTest : ::testing::Test {
  testsupport::TestEngine t;
  LocalizationSettings& settings = LocalizationSettings::Current();
};

TEST(LocaleFile, RejectsBrokenFilesNamingTheFileAndTheFault) {
  struct Case {
    const char* json;
    const char* fragment;
  };
  // Each fragment is the part of the message that points at the fault. A missing or mistyped field
  // is named, and a text that is not a string is reported by its key.
  const std::vector<Case> cases = {
      {"{not json", "not valid JSON"},
      {"[1, 2]", "must hold a JSON object"},
      {R"({"name":"English","table":"Game","entries":{}})", "\"locale\""},
      {R"({"locale":"en","name":"English","entries":{}})", "\"table\""},
      {R"({"locale":"en","name":"English","table":"Game","entries":[]})", "\"entries\""},
      {R"({"locale":"en","name":"English","table":"Game","entries":{"FULL":3}})", "key \"FULL\""},
  };
  for (const Case& c : cases) {
    try {
      LocaleFile::Parse(c.json, "locales/en.json");
      // Reached only if Parse did not throw. It records a failure without leaving the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("locales/en.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
    }
  }
}

TEST_F(LocalizationSettingsTest, LooksUpTheSelectedLocaleThenItsFallbacksAndGivesEmptyWhenNoneHasTheKey) {
  EXPECT_EQ(settings.SelectedLocale(), nullptr);
  EXPECT_EQ(settings.GetLocalizedString("Game", "FULL"), "");

  settings.Add(File("en", "", R"({"FULL":"FULL","ONLY_EN":"English only","BLANK_PL":"Blank in Polish"})"));
  settings.Add(File("pl", "en", R"({"FULL":"PEŁNA","BLANK_PL":""})"));
  settings.Add(File("pl", "", R"({"TITLE":"Tytuł"})", "Titles"));  // a second table of a known locale
  ASSERT_EQ(settings.AvailableLocales().size(), 2u);
  EXPECT_EQ(settings.AvailableLocales()[1].code, "pl");

  // Nothing selected yet: the first locale answers.
  EXPECT_EQ(settings.SelectedLocale()->code, "en");
  EXPECT_EQ(settings.GetLocalizedString("Game", "FULL"), "FULL");

  ASSERT_TRUE(settings.SetSelectedLocale("pl"));
  EXPECT_EQ(settings.GetLocalizedString("Game", "FULL"), "PEŁNA");
  // The later "Titles" file for pl names no fallback, yet the lookup still reaches en, so adding a
  // table must not erase the fallback set by an earlier file.
  EXPECT_EQ(settings.GetLocalizedString("Game", "ONLY_EN"), "English only");
  // An empty translation counts as missing, so the search goes on to English.
  EXPECT_EQ(settings.GetLocalizedString("Game", "BLANK_PL"), "Blank in Polish");
  EXPECT_EQ(settings.GetLocalizedString("Titles", "TITLE"), "Tytuł");
  EXPECT_EQ(settings.GetLocalizedString("Game", "TITLE"), "");  // another table's key
  EXPECT_EQ(settings.GetLocalizedString("Game", "MISSING"), "");
}

TEST_F(LocalizationSettingsTest, FallbackLoopBetweenLocalesEndsWithTheEmptyText) {
  settings.Add(File("a", "b", R"({"A":"a"})"));
  settings.Add(File("b", "a", R"({"B":"b"})"));
  settings.SetSelectedLocale("a");
  // B is found one step along the chain. C is in neither locale, so the search goes from a to b
  // and back to a, and must notice the repeat to end.
  EXPECT_EQ(settings.GetLocalizedString("Game", "B"), "b");
  EXPECT_EQ(settings.GetLocalizedString("Game", "C"), "");
}

TEST_F(LocalizationSettingsTest, SelectingNoticesListenersAndAnUnknownCodeChangesNothing) {
  settings.Add(File("en", "", R"({"K":"key"})"));
  settings.Add(File("pl", "", R"({"K":"klucz"})"));
  std::vector<std::string> notices;
  settings.SelectedLocaleChanged.Add([&](const Locale& l) { notices.push_back(l.code); });

  EXPECT_TRUE(settings.SetSelectedLocale("pl"));
  EXPECT_FALSE(settings.SetSelectedLocale("de"));
  EXPECT_TRUE(settings.SetSelectedLocale("pl"));
  // The unknown code adds no notice, but selecting pl a second time does, so a listener cannot
  // assume that the locale differs from the last one.
  EXPECT_EQ(notices, (std::vector<std::string>{"pl", "pl"}));
  EXPECT_EQ(settings.SelectedLocale()->code, "pl");
}

TEST_F(LocalizationSettingsTest, LocalizedStringFollowsTheLocaleUntilUnsubscribedOrItsOwnerIsGone) {
  settings.Add(File("en", "", R"({"PLAY":"Play"})"));
  settings.Add(File("pl", "", R"({"PLAY":"Graj"})"));
  LocalizedString play("Game", "PLAY");
  EXPECT_EQ(play.GetLocalizedString(), "Play");
  EXPECT_TRUE(LocalizedString().IsEmpty());
  EXPECT_EQ(LocalizedString().GetLocalizedString(), "");

  std::vector<std::string> free, owned;
  // Subscribing delivers the current text at once, which is why both lists start with "Play"
  // before any locale is selected.
  EventToken token = play.Subscribe([&](const std::string& s) { free.push_back(s); });
  auto* label = GameObject::Create("Label");
  play.Subscribe([&](const std::string& s) { owned.push_back(s); }, label);

  settings.SetSelectedLocale("pl");
  // One subscription ends by its token, the other with its owner. A step runs before the next
  // change, so the second need not end within Destroy itself. If either were still alive, its list
  // would gain a third entry, "Play".
  LocalizedString::Unsubscribe(token);
  Object::Destroy(label);
  t.Step();
  settings.SetSelectedLocale("en");

  EXPECT_EQ(free, (std::vector<std::string>{"Play", "Graj"}));
  EXPECT_EQ(owned, (std::vector<std::string>{"Play", "Graj"}));
}

}  // namespace
