// A candy level the candy screen could never finish is refused when the content loads, with
// the file, the level and what is wrong; a playable one loads.
#include <gtest/gtest.h>

#include <string>

#include "core/database/content/Containers.h"
#include "tests/core/database/ContentFolder.h"

namespace {

using dbtest::ContentFolder;
using dbtest::json;

// The order is the number a candy's slotIndex refers to.
json Slot(int order) { return {{"order", order}, {"imageSize", {{"x", 90}, {"y", 90}}}}; }
json Candy(int slot, int x, int y, const char* item = "sweet") {
  json candy = {{"slotIndex", slot}, {"tilePosition", {{"x", x}, {"y", y}}}};
  // A null item leaves the key out altogether instead of writing a null value, which gives the
  // case of a candy without its definition.
  if (item) candy["itemData"] = item;
  return candy;
}

void Write(ContentFolder& c, const json& level) {
  // Defines "sweet", the item that Candy refers to by default, so that reference can be resolved.
  c.Write("candies.json", {{"kind", "HalloweenItemContainer"},
                           {"ID", "Candies"},
                           {"Items", json::array({{{"ID", "sweet"}, {"size", {{"x", 1}, {"y", 1}}}}})}});
  // Works on a copy, since the level passed in has no ID yet; "L1" is the name the error message
  // must show.
  json full = level;
  full["ID"] = "L1";
  c.Write("levels.json", {{"kind", "HalloweenLevelContainer"}, {"ID", "Levels"}, {"Items", json::array({full})}});
}

TEST(CandyLevelContent, ALevelThatCannotBeFinishedIsRefusedAtLoad) {
  // Positions and orders count from 0, so x 3 lies outside a board 3 wide, and two slots of order
  // 0 leave order 1 missing. Where a level breaks more than one rule, the text expected is that of
  // the rule reported: on a board 0 wide the candy at 0, 0 lies outside too, but the board's size
  // is what the error names.
  struct Case {
    const char* what;
    json level;
    const char* expected;  // the end of the error
  } cases[] = {
      {"no bag slots", {{"gridSize", {{"x", 3}, {"y", 3}}}, {"bagSlots", json::array()}, {"items", json::array()}},
       "key 'bagSlots': a candy level needs at least one bag slot"},
      {"a slot no candy fills",
       {{"gridSize", {{"x", 3}, {"y", 3}}}, {"bagSlots", {Slot(0), Slot(1)}}, {"items", {Candy(0, 0, 0)}}},
       "key 'items': bag slot 1 has no candy to fill it"},
      {"a candy naming no slot",
       {{"gridSize", {{"x", 3}, {"y", 3}}}, {"bagSlots", {Slot(0)}}, {"items", {Candy(0, 0, 0), Candy(4, 1, 1)}}},
       "key 'items[1].slotIndex': the candy names bag slot 4, which the level lacks"},
      {"slot orders not 0 to n-1",
       {{"gridSize", {{"x", 3}, {"y", 3}}}, {"bagSlots", {Slot(0), Slot(0)}}, {"items", {Candy(0, 0, 0)}}},
       "key 'bagSlots': the slots' orders must be 0 to 1, each once (found 0)"},
      {"a candy outside the board",
       {{"gridSize", {{"x", 3}, {"y", 3}}}, {"bagSlots", {Slot(0)}}, {"items", {Candy(0, 3, 0)}}},
       "key 'items[0].tilePosition': the candy lies outside its 3 x 3 board"},
      {"a candy without its definition",
       {{"gridSize", {{"x", 3}, {"y", 3}}}, {"bagSlots", {Slot(0)}}, {"items", {Candy(0, 0, 0, nullptr)}}},
       "key 'items[0].itemData': the candy names no candy definition"},
      {"a board without tiles", {{"gridSize", {{"x", 0}, {"y", 3}}}, {"bagSlots", {Slot(0)}}, {"items", {Candy(0, 0, 0)}}},
       "key 'gridSize': a candy level's board needs at least one tile each way"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ContentFolder folder;
    Write(folder, c.level);
    const std::string error = dbtest::LoadError(folder);
    // Compares the whole message, so the file path and the level must be right as well as the key
    // and the reason.
    EXPECT_EQ(error, folder.PathOf("levels.json") + ": HalloweenLevel 'L1': " + c.expected);
  }
}

TEST(CandyLevelContent, APlayableLevelLoads) {
  ContentFolder folder;
  // The candy at 2, 1 takes the last tile of a 3 x 2 board, and the candies name their slots in
  // reverse order; both are allowed.
  Write(folder, {{"gridSize", {{"x", 3}, {"y", 2}}}, {"bagSlots", {Slot(0), Slot(1)}}, {"items", {Candy(1, 2, 1), Candy(0, 0, 0)}}});
  auto db = folder.Load();
  const auto* levels = db->Find<HalloweenLevelContainer>("Levels");
  ASSERT_TRUE(levels && levels->Items.size() == 1);
  EXPECT_EQ(levels->Items[0]->items.size(), 2u);
}

}  // namespace
