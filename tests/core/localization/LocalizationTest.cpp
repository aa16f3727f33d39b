/*
 * Tests language selection, translation lookup, label filling and upper-casing, first against the
 * project's own locale tables and then against small tables written for the test. The usual path
 * is to set systemLanguage on the engine, call Localization::SetLanguage() and look at the
 * selected locale or a translation. The two fixtures differ in where tables come from: one leaves
 * content.dir alone, the other points it at a temporary folder before the first lookup.
 */
#include "core/localization/Localization.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/database/ConfigurationDatabase.h"
#include "core/localization/LocalizedText.h"
#include "core/localization/ProjectLocales.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/text/LocalizationSettings.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

struct ShippedLocales : ::testing::Test {
  testsupport::TestEngine t;
};

TEST_F(ShippedLocales, PolishDevicesGetTheSecondLocaleAndEveryOtherLanguageTheFirst) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Polish", "pl"}, {"English", "en"}, {"German", "en"}, {"Unknown", "en"}, {"", "en"}};
  for (const auto& [language, expected] : cases) {
    // A new engine for each case gives it its own locale settings, so neither the selection nor
    // the notice count carries over from the previous language.
    testsupport::TestEngine fresh;
    fresh->app.systemLanguage = language;
    int notices = 0;
    // Subscribed before SetLanguage() so its change is counted. One notice is expected for English
    // as well, not just for a switch to Polish.
    engine::LocalizationSettings::Current().SelectedLocaleChanged.Add([&](const engine::Locale&) { ++notices; });
    Localization::SetLanguage();
    const auto& locales = engine::LocalizationSettings::Current().AvailableLocales();
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(locales.size(), 2u);
    EXPECT_EQ(locales[static_cast<std::size_t>(Localization::englishIndex)].code, "en");
    EXPECT_EQ(locales[static_cast<std::size_t>(Localization::polishIndex)].code, "pl");
    EXPECT_EQ(engine::LocalizationSettings::Current().SelectedLocale()->code, expected) << language;
    EXPECT_EQ(notices, 1) << language;
  }
}

TEST_F(ShippedLocales, TranslatesInTheSelectedLocaleAndNamesAKeyItCannotFind) {
  // Looked up before any SetLanguage() call: translation has to work without it, and answers in
  // English.
  EXPECT_EQ(Localization::GetTranslation("FULL"), "FULL");
  t->app.systemLanguage = "Polish";
  Localization::SetLanguage();
  EXPECT_EQ(Localization::GetTranslation("FULL"), "PEŁNA");
  EXPECT_EQ(Localization::GetTranslation("Seaside"), "Nadmorze");
  EXPECT_EQ(Localization::GetTranslation("NO_SUCH_KEY"), "CANT FIND TRANSLATION FOR KEY: NO_SUCH_KEY");
  EXPECT_EQ(Localization::GetTranslation(""), "CANT FIND TRANSLATION FOR KEY: ");
}

// Every name the shipped content shows is a key, so each needs a text in both locales.
TEST_F(ShippedLocales, BothTablesHoldTheSameKeysWithTextsForEveryShownContentName) {
  // Parses the files directly instead of asking Localization, whose fallback to English would hide
  // a key absent from the Polish table.
  auto load = [](const char* file) {
    return nlohmann::json::parse(engine::io::ReadWholeFile(ProjectLocales::Folder() / file));
  };
  const auto en = load("en.json")["entries"];
  const auto pl = load("pl.json")["entries"];
  std::set<std::string> enKeys, plKeys;
  for (auto it = en.begin(); it != en.end(); ++it) {
    enKeys.insert(it.key());
    EXPECT_FALSE(it.value().get<std::string>().empty()) << it.key();
  }
  for (auto it = pl.begin(); it != pl.end(); ++it) {
    plKeys.insert(it.key());
    EXPECT_FALSE(it.value().get<std::string>().empty()) << it.key();
  }
  // Sets compare regardless of the order in the files, and a key present in just one table fails
  // here. The checks after this can therefore look at the English keys alone.
  EXPECT_EQ(enKeys, plKeys);
  for (const char* key : {"FULL", "CURRENCY", "SOFT", "HARD", "ENERGY", "STARS", "LOADING", "LOADING_FAILED", "WAITING_FOR_TIME",
                          "PROGRESS_NOT_SAVED"})
    EXPECT_TRUE(enKeys.count(key)) << key;

  const fs::path database = ConfigurationDatabase::DatabaseDir();
  for (const char* container : {"worlds.json", "itemCategories.json", "items.json", "npcs.json"}) {
    auto root = nlohmann::json::parse(engine::io::ReadWholeFile(database / container));
    for (const auto& asset : root["Items"])
      EXPECT_TRUE(enKeys.count(asset["Name"].get<std::string>())) << container << ": " << asset["Name"];
  }
}

TEST_F(ShippedLocales, LocalizedTextFillsItsLabelWhenItStartsAndKeepsIt) {
  // The text is filled in by the first Step(), not by setting the fields. The later language
  // change and second Step() check that the label isn't filled again.
  auto* go = engine::GameObject::Create("Title");
  auto* label = go->AddComponent<engine::Text>();
  auto* localized = go->AddComponent<LocalizedText>();
  localized->localizationStringKey = "CURRENCY";
  localized->_text = label;
  EXPECT_EQ(label->text(), "");  // not before it starts
  t.Step();
  EXPECT_EQ(label->text(), "CURRENCY");
  t->app.systemLanguage = "Polish";
  Localization::SetLanguage();
  t.Step();
  EXPECT_EQ(label->text(), "CURRENCY");
}

// A content folder of its own, to see what a broken or partial table does.
struct OwnLocales : ::testing::Test {
  testsupport::TestEngine t;
  // Has to stay below t: members are initialized in declaration order and this one calls
  // t.dataDir().
  fs::path content = t.dataDir() / "content";

  OwnLocales() {
    fs::create_directories(content / "locales");
    t->settings.Set("content.dir", content.string());
  }
  // The temporary stream closes at the end of the statement, so the text has been flushed to the
  // file before a test goes on to load it.
  void Write(const char* file, const std::string& text) { std::ofstream(content / "locales" / file) << text; }
};

// The three keys cover the three outcomes: PLAY is in both tables, SHOP in English alone, and
// WHEEL in neither.
TEST_F(OwnLocales, PolishTextMissingFallsBackToEnglishThenToTheMissingKeyText) {
  Write("en.json", R"({"locale":"en","name":"English","table":"Game","entries":{"PLAY":"Play","SHOP":"Shop"}})");
  Write("pl.json", R"({"locale":"pl","name":"Polski","fallback":"en","table":"Game","entries":{"PLAY":"Graj"}})");
  t->app.systemLanguage = "Polish";
  Localization::SetLanguage();
  EXPECT_EQ(Localization::GetTranslation("PLAY"), "Graj");
  EXPECT_EQ(Localization::GetTranslation("SHOP"), "Shop");
  EXPECT_EQ(Localization::GetTranslation("WHEEL"), "CANT FIND TRANSLATION FOR KEY: WHEEL");
}

TEST_F(OwnLocales, UnreadableTableIsLoggedAndItsLocaleIsLeftOutWithoutStoppingTheGame) {
  Write("en.json", R"({"locale":"en","name":"English","table":"Game","entries":{"PLAY":"Play"}})");
  Write("pl.json", "{ broken");
  t->app.systemLanguage = "Polish";
  Localization::SetLanguage();
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "pl.json"));
  // Only English is there, so the Polish place is empty and English stays selected.
  EXPECT_EQ(engine::LocalizationSettings::Current().AvailableLocales().size(), 1u);
  EXPECT_EQ(Localization::GetTranslation("PLAY"), "Play");

  // A second engine whose content folder was never created: the lookup must still return the
  // missing-key text and log the file it could not read.
  testsupport::TestEngine empty;
  empty->settings.Set("content.dir", (empty.dataDir() / "nothing").string());
  EXPECT_EQ(Localization::GetTranslation("PLAY"), "CANT FIND TRANSLATION FOR KEY: PLAY");
  EXPECT_TRUE(empty.log().Contains(engine::LogLevel::Error, "en.json"));
}

}  // namespace

namespace {

// The accented letters take several bytes in UTF-8, so changing bytes one at a time would not do.
// ÿ is U+00FF and its capital Ÿ is U+0178, outside Latin-1. Digits, punctuation and existing
// capitals must come through unchanged.
TEST(LocaleCapitals, TitlesAreUpperCasedWithTheLocalesLettersNotOnlyAscii) {
  const std::pair<const char*, const char*> cases[] = {
      {"Cottage", "COTTAGE"},
      {"Łąka pełna źdźbeł, żółć", "ŁĄKA PEŁNA ŹDŹBEŁ, ŻÓŁĆ"},
      {"café déjà vu", "CAFÉ DÉJÀ VU"},
      {"(Poz. 2) 3/8 ÿ", "(POZ. 2) 3/8 Ÿ"},
      {"ALREADY ĄĘ", "ALREADY ĄĘ"},
      {"", ""},
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(Localization::ToUpper(text), upper) << text;
}

}  // namespace
