/*
 * Holds RecordText and RecordTextIs to the output of ToText, which serves as the reference.
 * Everything gathers the kinds of member the binding can write, and a table of small functions
 * changes a fresh one per case. For each case RecordText must give the same bytes as ToText, and
 * RecordTextIs must accept that text. A second test feeds RecordTextIs near misses that it has to
 * refuse.
 */
#include "engine/io/RecordText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace {

using engine::io::RecordText;
using engine::io::RecordTextIs;
using engine::io::ToText;

struct Seal {
  std::string ID;
};
// The quotes in the id make sure that asset ids are escaped like any other text.
const Seal kWax{"wax \"red\""};
const Seal* FindAssetById(const Seal*, const std::string& id) { return id == kWax.ID ? &kWax : nullptr; }

// 200 does not fit a signed char, where it would turn into -56, and it must come out as a number,
// not as a character.
enum class Size : unsigned char { Small = 0, Large = 200 };
enum class Turn : int { Back = -3, On = 4 };

struct Leaf {
  std::string note = "leaf";
  template <class V>
  void Fields(V& v) {
    v("note", note);
  }
};

// One field of every kind the binding writes.
struct Everything {
  bool flag = false;
  int count = 0;
  std::int64_t ticks = 0;
  std::uint64_t big = 0;
  unsigned char small = 0;
  Size size = Size::Small;
  Turn turn = Turn::On;
  float weight = 0;
  double ratio = 0;
  std::string text;
  std::vector<int> numbers;
  // The elements of vector<bool> are proxy objects, not real bools, so a writer that binds to
  // bool& would not compile for them.
  std::vector<bool> flags;
  std::vector<std::shared_ptr<Leaf>> leaves;
  std::map<std::string, int> counts;
  std::map<std::string, std::shared_ptr<Leaf>> named;
  std::shared_ptr<Leaf> leaf;
  std::optional<int> maybe;
  std::optional<Leaf> maybeLeaf;
  const Seal* seal = nullptr;
  template <class V>
  void Fields(V& v) {
    v("flag", flag);
    v("count", count);
    v("ticks", ticks);
    v("big", big);
    v("small", small);
    v("size", size);
    v("turn", turn);
    v("weight", weight);
    v("ratio", ratio);
    v("text", text);
    v("numbers", numbers);
    v("flags", flags);
    v("leaves", leaves);
    v("counts", counts);
    v("named", named);
    v("leaf", leaf);
    v("maybe", maybe);
    v("maybeLeaf", maybeLeaf);
    v("seal", seal);
  }
};

TEST(RecordText, GivesTheTreeTextByteForByte) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*change)(Everything&);
  };
  const Case cases[] = {
      {"defaults, absent parts", [](Everything&) {}},
      {"extremes of every integer",
       [](Everything& e) {
         e.flag = true;
         // The smallest int has no positive counterpart in int, so a writer that simply negates it
         // before printing the digits would overflow.
         e.count = std::numeric_limits<int>::min();
         e.ticks = std::numeric_limits<std::int64_t>::max();
         e.big = std::numeric_limits<std::uint64_t>::max();
         e.small = 255;
         e.size = Size::Large;
         e.turn = Turn::Back;
       }},
      {"floating point",
       [](Everything& e) {
         e.weight = 0.1f;
         // Whole, yet beyond the 64-bit integer range of about 1.8e19, so it cannot be printed by
         // way of an integer.
         e.ratio = 1e20;
       }},
      {"whole and tiny floating point",
       [](Everything& e) {
         e.weight = 100.0f;
         e.ratio = -2.5e-7;
       }},
      {"not a number", [](Everything& e) { e.ratio = std::nan(""); }},
      {"plain text", [](Everything& e) { e.text = "06/01/2026 12:00:00 item-7"; }},
      {"escapes", [](Everything& e) { e.text = "a\"b\\c/\n\t\r\b\f\x01\x1f\x7f"; }},
      {"letters beyond ASCII", [](Everything& e) { e.text = "żółw — 木"; }},
      {"broken UTF-8", [](Everything& e) { e.text = "ok\xff\xc3(\xe2\x82"; }},
      {"lists, maps, records, options and an asset",
       [](Everything& e) {
         e.numbers = {3, -1, 0};
         e.flags = {true, false};
         e.leaves = {std::make_shared<Leaf>(), nullptr};
         e.leaves[0]->note = "first";
         // The map sorts its keys, so "a" is written first whatever the order here. The quote in
         // the other key has to be escaped.
         e.counts = {{"b\"key", 2}, {"a", 1}};
         e.named = {{"none", nullptr}, {"one", std::make_shared<Leaf>()}};
         e.leaf = std::make_shared<Leaf>();
         e.maybe = 7;
         e.maybeLeaf = Leaf{"kept"};
         e.seal = &kWax;
       }},
  };
  for (const Case& c : cases) {
    Everything e;
    c.change(e);
    const std::string tree = ToText(e);
    EXPECT_EQ(RecordText(e), tree) << c.what;
    EXPECT_TRUE(RecordTextIs(e, tree)) << c.what;
  }
}

TEST(RecordText, SameTextMeansExactlyTheSameBytes) {
  Everything e;
  e.text = "stamp 12:00:00";
  e.numbers = {1, 2};
  const std::string text = RecordText(e);
  std::string changed = text;
  // Turns 12:00:00 into 12:00:01. The length stays the same, so only comparing the bytes can tell
  // the two apart.
  changed[changed.find("12:00:00") + 7] = '1';
  const struct {
    const char* what;
    std::string text;
    bool same;
  } cases[] = {
      {"the same text", text, true},
      {"one byte differs", changed, false},
      {"cut short", text.substr(0, text.size() - 1), false},
      {"longer", text + " ", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordTextIs(e, c.text), c.same) << c.what;
}

}  // namespace
