/*
 * Checks the JSON binding of records: ToText writes a record as text, and FromText reads text into
 * a record that already exists. A record lists its members once, in a Fields template that passes
 * key and member to a visitor, and that list serves both directions. FromText on its own is strict
 * and throws RecordFormatError at a bad value; given a FieldProblems list it keeps what is
 * readable and notes the rest there. Assets such as Badge are written as their id and looked up
 * again through FindAssetById.
 */
#include "engine/io/JsonRecord.h"

#include <gtest/gtest.h>

namespace {

using engine::io::FromText;
using engine::io::RecordFormatError;
using engine::io::ToText;

struct Badge {
  std::string ID;
};
const Badge kGold{"gold"};
const Badge kSilver{"silver"};
// The unnamed pointer only selects the overload for this asset type. An unknown id gives null,
// which the reader takes as no badge.
const Badge* FindAssetById(const Badge*, const std::string& id) {
  if (id == kGold.ID) return &kGold;
  if (id == kSilver.ID) return &kSilver;
  return nullptr;
}

// The gap between 0 and 3 tells the enum's value from its position: Happy must travel as 3, not 1.
enum class Mood { Calm = 0, Happy = 3 };

struct Index {
  int x = 0;
  int y = 0;
  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
};

struct Entry {
  std::string name = "none";
  // Has to appear as 0.1 in the text; widened to double without care it would print as
  // 0.10000000149011612.
  float weight = 0.1f;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("weight", weight);
  }
};

struct BaseRecord {
  int _version = 1;
  template <class V>
  void Fields(V& v) {
    v("_version", _version);
  }
};

struct Record : BaseRecord {
  std::string _text;
  bool _flag = true;
  std::int64_t _ticks = 0;
  Mood mood = Mood::Calm;
  Index tile;
  std::shared_ptr<Entry> entry;
  std::vector<std::shared_ptr<Entry>> entries;
  std::vector<int> numbers;
  const Badge* badge = nullptr;
  template <class V>
  void Fields(V& v) {
    // Record::Fields hides the base version, so it is called by name. Calling it first puts
    // _version at the front of the text.
    BaseRecord::Fields(v);
    v("_text", _text);
    v("_flag", _flag);
    v("_ticks", _ticks);
    v("mood", mood);
    v("tile", tile);
    v("entry", entry);
    v("entries", entries);
    v("numbers", numbers);
    v("badge", badge);
  }
};

// The null entry is written as an Entry with its defaults and the null badge as an empty id, so no
// key is left out.
TEST(JsonRecord, WritesKeysInDeclarationOrderBaseFirstWithDefaultsForAbsentParts) {
  Record r;
  EXPECT_EQ(ToText(r),
            R"({"_version":1,"_text":"","_flag":true,"_ticks":0,"mood":0,"tile":{"x":0,"y":0},)"
            R"("entry":{"name":"none","weight":0.1},"entries":[],"numbers":[],"badge":""})");
}

TEST(JsonRecord, RoundTripKeepsEveryValueExactly) {
  Record r;
  // The values from here on differ from the defaults, so a member that was not read back would be
  // noticed.
  r._version = 7;
  r._text = "zażółć \"quoted\"";
  r._flag = false;
  r._ticks = 639159120000000001LL;  // beyond a double's exact range
  r.mood = Mood::Happy;
  r.tile = {3, -2};
  r.entry = std::make_shared<Entry>(Entry{"a", 2.5f});
  r.entries = {std::make_shared<Entry>(Entry{"b", 0.3f}), std::make_shared<Entry>()};
  r.numbers = {1, 2, 3};
  r.badge = &kSilver;

  Record back;
  FromText(ToText(r), back);
  EXPECT_EQ(back._version, 7);
  EXPECT_EQ(back._text, r._text);
  EXPECT_FALSE(back._flag);
  EXPECT_EQ(back._ticks, r._ticks);
  EXPECT_EQ(back.mood, Mood::Happy);
  EXPECT_EQ(back.tile.x, 3);
  EXPECT_EQ(back.tile.y, -2);
  // ASSERT, because the next lines follow the pointer.
  ASSERT_TRUE(back.entry);
  EXPECT_EQ(back.entry->name, "a");
  EXPECT_FLOAT_EQ(back.entry->weight, 2.5f);
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.entries[0]->name, "b");
  EXPECT_FLOAT_EQ(back.entries[0]->weight, 0.3f);
  EXPECT_EQ(back.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(back.badge, &kSilver);
  // Also covers what is not compared one by one, such as the second entry with its default values.
  EXPECT_EQ(ToText(back), ToText(r));
}

TEST(JsonRecord, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  Record r;
  r._flag = true;
  FromText(R"({"_text":"hi","somethingNew":[1,2],"badge":"nope"})", r);
  EXPECT_EQ(r._text, "hi");
  EXPECT_TRUE(r._flag);
  EXPECT_EQ(r._version, 1);
  EXPECT_EQ(r.badge, nullptr);  // an id the content no longer has reads as none
}

TEST(JsonRecord, ReadingReplacesSubRecordsSoOldHoldersKeepTheirObject) {
  Record r;
  r.entry = std::make_shared<Entry>(Entry{"old", 1});
  // Shares the old Entry. Reading must put a new object into r.entry; filling the old one in place
  // would change held->name to "new".
  auto held = r.entry;
  FromText(R"({"entry":{"name":"new"}})", r);
  EXPECT_EQ(held->name, "old");
  EXPECT_EQ(r.entry->name, "new");
  // The text gives no weight, so the new Entry shows its own default of 0.1 and not the 1 of the
  // replaced one.
  EXPECT_FLOAT_EQ(r.entry->weight, 0.1f);
}

TEST(JsonRecord, BadTextOrWrongTypesFailNamingTheKeyButNotTheText) {
  struct Case {
    const char* text;
    const char* inMessage;
  };
  // The number 3000000000 is above the int maximum of 2147483647 and must be refused, not wrapped.
  // Errors inside lists carry the whole path, as in entries[0].name.
  const Case cases[] = {
      {"not json at all", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {R"({"_flag":"yes"})", "'_flag'"},
      {R"({"_version":"1"})", "'_version'"},
      {R"({"_version":3000000000})", "'_version'"},
      {R"({"entries":[{"name":5}]})", "'entries[0].name'"},
      {R"({"tile":[0,0]})", "'tile'"},
  };
  for (const auto& c : cases) {
    Record r;
    try {
      FromText(c.text, r);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const RecordFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
      // "yes" is the refused value of the '_flag' case: the message may name the key but not quote
      // what was read.
      EXPECT_EQ(std::string(e.what()).find("yes"), std::string::npos);
    }
  }
}

// The members are set to values other than their defaults first, which shows that null leaves the
// present value alone and does not reset it. For badge this differs from an unknown id, which
// clears the pointer.
TEST(JsonRecord, NullReadsAsAMissingKey) {
  Record r;
  r._text = "kept";
  r._flag = false;
  r.badge = &kGold;
  r.tile = {2, 3};
  FromText(R"({"_text":null,"_flag":null,"_ticks":null,"badge":null,"tile":null,"entries":null,"mood":3})", r);
  EXPECT_EQ(r._text, "kept");
  EXPECT_FALSE(r._flag);
  EXPECT_EQ(r.badge, &kGold);
  EXPECT_EQ(r.tile.y, 3);
  EXPECT_EQ(r.mood, Mood::Happy) << "the fields after the nulls are read";
}

TEST(JsonRecord, LenientReadKeepsTheDefaultOfEachBadFieldAndReadsTheRest) {
  Record r;
  engine::io::FieldProblems problems;
  FromText(R"({"_version":3000000000,"_text":"hi","_flag":"yes",
               "entries":[{"name":"a","weight":2},{"name":5,"weight":3},{"name":"c"},"x",{"name":"e"}],
               "tile":{"x":1,"y":"two"},"numbers":[1,"x"],"badge":"silver"})",
           r, problems);
  EXPECT_EQ(r._version, 1);
  EXPECT_EQ(r._text, "hi");
  EXPECT_TRUE(r._flag);
  ASSERT_EQ(r.entries.size(), 4u) << "one bad field of one entry costs that field alone, a bad entry that entry";
  EXPECT_EQ(r.entries[0]->name, "a");
  EXPECT_EQ(r.entries[1]->name, "none");
  EXPECT_FLOAT_EQ(r.entries[1]->weight, 3);
  EXPECT_EQ(r.entries[2]->name, "c");
  // Of five elements "x", at index 3, is dropped, so "e" moves from index 4 in the text to 3 in
  // the list.
  EXPECT_EQ(r.entries[3]->name, "e");
  EXPECT_EQ(r.tile.x, 1);
  EXPECT_EQ(r.tile.y, 0);
  EXPECT_EQ(r.numbers, std::vector<int>{1}) << "a bad element costs that element alone";
  EXPECT_EQ(r.badge, &kSilver);
  // Problems come in the order of Record::Fields, not of the text: tile is reported before entries
  // although it is written after them. Indexes count the elements of the text, so the dropped "x"
  // is entries[3].
  const std::vector<std::string> expected = {"'_version'", "'_flag'", "'tile.y'", "'entries[1].name'", "'entries[3]'",
                                             "'numbers[1]'"};
  ASSERT_EQ(problems.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(problems[i].find(expected[i]), std::string::npos) << problems[i];

  // A text that is no record at all still fails as a whole.
  for (const char* text : {"not json", "[1]"}) {
    Record other;
    // The problem list softens bad fields only; a text whose top level is no JSON object still
    // throws.
    EXPECT_THROW(FromText(text, other, problems), RecordFormatError) << text;
  }
}

}  // namespace
