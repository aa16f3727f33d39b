// The candy game's two boards: where a tap lands on a board, the pumpkin pictures by place, the
// tile accessors at the board's edge, and the pumpkins a tap breaks - which candies that frees,
// what it writes and what it costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/database/content/HalloweenItem.h"
#include "minigames/candy/ObstructorGridItem.h"
#include "tests/minigames/candy/CandyTestSupport.h"

namespace {

using candytest::CandyWorld;
using candytest::HalloweenMinigame;
using candytest::HalloweenMiniGameSave;
using candytest::json;
using candytest::Level;
namespace Halloween = Game::MiniGame::Halloween;

// A grid of its own, 3 x 2 tiles of 100.
struct LoneGrid : ::testing::Test {
  testsupport::TestEngine t;
  Halloween::CandyGrid* grid = nullptr;
  void SetUp() override {
    auto* go = engine::GameObject::Create("Grid");
    go->AddComponent<engine::RectTransform>();
    grid = go->AddComponent<Halloween::CandyGrid>();
    grid->tileSize = {100, 100};
    grid->InitGrid(3, 2);
  }
  int Warnings(const std::string& part) {
    int n = 0;
    for (const auto& line : t.log().Lines())
      if (line.level == engine::LogLevel::Warning && line.text.find(part) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(LoneGrid, APointMapsToTheTileUnderItWithTheTopLeftCornerAtTheGridsPosition) {
  EXPECT_EQ(grid->gridSize, (engine::Vec2{300, 200}));
  struct Case {
    engine::Vec2 point;
    bool inside;
    Vector2Int tile;
  } cases[] = {
      {{0, 0}, true, {0, 0}},           // the top-left corner
      {{150, -50}, true, {1, 0}},       // x to the right, y downwards
      {{299.5f, -199.5f}, true, {2, 1}},
      {{300, -200}, true, {3, 2}},      // the bottom-right corner is inside, one past the board
      {{300, -100}, true, {3, 1}},      // so is the right edge
      {{-0.5f, -10}, false, {-1, -1}},
      {{10, 0.5f}, false, {-1, -1}},
      {{300.5f, -100}, false, {-1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(grid->IsPositionInsideGrid(c.point), c.inside);
    EXPECT_EQ(grid->GetTileIndexFromPosition(c.point), c.tile);
  }
}

TEST_F(LoneGrid, EveryAccessorRefusesATileOffTheBoardWithAWarning) {
  auto* go = engine::GameObject::Create("Item");
  go->AddComponent<engine::RectTransform>();
  auto* item = go->AddComponent<Halloween::InteractableGridItem>();
  item->Size({2, 1});
  grid->PlaceItem(item, 1, 1);
  EXPECT_EQ(grid->GetItem(1, 1), item);
  EXPECT_EQ(item->grid.get(), grid);
  // Centred on its two tiles, from the board's top-left corner.
  EXPECT_EQ(item->rectTransform->localPosition(), (engine::Vec3{200, -150, 0}));

  for (Vector2Int off : {Vector2Int{3, 0}, Vector2Int{0, 2}, Vector2Int{-1, 0}}) {
    EXPECT_EQ(grid->GetItem(off.x, off.y), nullptr);
    grid->PlaceItem(item, off);
    grid->RemoveAndDestroyItem(off);
  }
  EXPECT_EQ(item->position, (Vector2Int{1, 1})) << "an item is not moved off the board";
  EXPECT_EQ(grid->GetItem(1, 1), item);
  EXPECT_EQ(Warnings("outside the 3 x 2 board, skipping!"), 9);

  grid->RemoveItem({5, 5});
  EXPECT_EQ(Warnings("Tried to remove item from outside the grid, skipping!"), 1);
  EXPECT_EQ(grid->GetItem(1, 1), item);
  grid->RemoveItem({1, 1});
  EXPECT_EQ(grid->GetItem(1, 1), nullptr);
  EXPECT_FALSE(item->IsDestroyQueued()) << "RemoveItem only forgets the item";
}

TEST(PumpkinPicture, ThePictureFollowsThePlaceOnTheBoard) {
  using Halloween::ObstructorGridItem;
  // A 5 x 4 board, row by row from the top.
  const int board[4][5] = {{1, 7, 7, 7, 3}, {5, 0, 0, 0, 6}, {5, 0, 0, 0, 6}, {2, 8, 8, 8, 4}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(ObstructorGridItem::GetSpriteIndex(5, 4, x, y), board[y][x]) << x << "," << y;
  // One column, one row, one tile.
  EXPECT_EQ((std::array<int, 3>{ObstructorGridItem::GetSpriteIndex(1, 3, 0, 0), ObstructorGridItem::GetSpriteIndex(1, 3, 0, 1),
                                ObstructorGridItem::GetSpriteIndex(1, 3, 0, 2)}),
            (std::array<int, 3>{1, 5, 2}));
  EXPECT_EQ((std::array<int, 3>{ObstructorGridItem::GetSpriteIndex(3, 1, 0, 0), ObstructorGridItem::GetSpriteIndex(3, 1, 1, 0),
                                ObstructorGridItem::GetSpriteIndex(3, 1, 2, 0)}),
            (std::array<int, 3>{1, 7, 3}));
  EXPECT_EQ(ObstructorGridItem::GetSpriteIndex(1, 1, 0, 0), 0);
}

// A 4 x 4 level: a 2 x 3 candy at the top left, a sweet at the top right, and an empty column.
json BigCandyLevel() {
  return json::array({Level("test-level", 4, 4, {{"candy-big", 0, 0}, {"candy-red", 3, 0}})});
}
void WithBigCandy(testsupport::ContentOverride& c) {
  c.Edit("halloweenItems.json", [](json& j) { j["Items"].push_back(candytest::CandyKind("candy-big", 2, 3)); });
}

TEST(CandyTaps, ACandyIsFreedByTheLastOfItsPumpkinsInWhateverOrderTheyBreak) {
  const std::array<std::array<Vector2Int, 6>, 3> orders = {{
      {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}},
      {{{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}, {0, 0}}},
      {{{0, 1}, {1, 2}, {0, 0}, {1, 1}, {0, 2}, {1, 0}}},
  }};
  for (const auto& order : orders) {
    CandyWorld w(BigCandyLevel(), WithBigCandy);
    w.Record().halloweenCurrencyCount = 20;
    ASSERT_NE(w.Open(), nullptr);
    auto candies = w.Candies().Candies();
    ASSERT_EQ(candies.size(), 2u);
    engine::Ref<Halloween::CandyGridItem> big = candies.front();
    ASSERT_EQ(big->itemData->ID, "candy-big");
    ASSERT_EQ(big->_obstructedPositions.size(), 6u);
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
      w.Tap(order[i].x, order[i].y);
      EXPECT_FALSE(w.PumpkinAt(order[i].x, order[i].y));
      EXPECT_FALSE(big->IsFreed()) << "after " << i + 1 << " tiles";
    }
    w.ForgetFile();
    w.Tap(order.back().x, order.back().y);
    EXPECT_FALSE(big) << "freed, the candy leaves the board";
    EXPECT_EQ(w.Candies().Candies().size(), 1u);
    EXPECT_EQ(w.Screen().animatingCandies.size(), 1u) << "one flight";
    EXPECT_EQ(w.Record().halloweenCurrencyCount, 14);
    // The freeing tap writes the board as it is now: the candy gone, its slot filled, the six
    // pumpkins broken and the six hammers spent.
    const auto file = w.File();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->itemsOnGrid, std::vector<std::string>{"candy-red"});
    ASSERT_EQ(file->savedCandySlots.size(), 2u);
    EXPECT_TRUE(file->savedCandySlots[0]->unlocked);
    EXPECT_FALSE(file->savedCandySlots[1]->unlocked);
    EXPECT_EQ(file->pumpkinPositions.size(), 10u);
    EXPECT_EQ(file->halloweenCurrencyCount, 14);
  }
}

TEST(CandyTaps, ATapOnATileOverNoCandyBreaksItsPumpkinForAHammerAndWritesNothing) {
  CandyWorld w(BigCandyLevel(), WithBigCandy);
  w.Record().halloweenCurrencyCount = 3;
  ASSERT_NE(w.Open(), nullptr);
  w.ForgetFile();
  w.Tap(2, 3);
  EXPECT_FALSE(w.PumpkinAt(2, 3));
  EXPECT_EQ(w.Record().halloweenCurrencyCount, 2);
  EXPECT_FALSE(w.File()) << "a pumpkin alone reaches the file with the next write";
  // Off the board, or where the pumpkin is gone already: nothing is spent.
  w.TapScreen({5, 5});
  w.Tap(2, 3);
  EXPECT_EQ(w.Record().halloweenCurrencyCount, 2);
  // A sweet of one tile goes with its one pumpkin.
  w.Tap(3, 0);
  EXPECT_EQ(w.Candies().Candies().size(), 1u);
  EXPECT_EQ(w.Record().halloweenCurrencyCount, 1);
}

TEST(CandyTaps, WhatATapCostsAndWhenTheBoardIgnoresIt) {
  struct Case {
    const char* what;
    int hammers;
    bool cheat, pumpkinMode, paused, switchedOff;
    bool breaks;
    int hammersAfter;
  } cases[] = {
      {"a hammer is spent", 2, false, false, false, false, true, 1},
      {"no hammer left: nothing happens", 0, false, false, false, false, false, 0},
      {"the debug switch: breaks and spends nothing", 0, true, false, false, false, true, 0},
      {"the pumpkin mode: breaks and spends nothing", 2, false, true, false, false, true, 2},
      {"a paused screen ignores taps", 2, false, false, true, false, false, 2},
      {"a board switched off ignores taps", 2, false, false, false, true, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CandyWorld w(BigCandyLevel(), [&](testsupport::ContentOverride& content) {
      WithBigCandy(content);
      content.Edit("debugging.json", [&](json& j) { j["HalloweenDoesNotUseCurrency"] = c.cheat; });
    });
    w.Record().halloweenCurrencyCount = c.hammers;
    ASSERT_NE(w.Open(), nullptr);
    w.Screen().pumpkinMode = c.pumpkinMode;
    w.Screen().paused = c.paused;
    w.Pumpkins().Interactable(!c.switchedOff);
    w.Tap(2, 2);
    EXPECT_EQ(!w.PumpkinAt(2, 2), c.breaks);
    EXPECT_EQ(w.Record().halloweenCurrencyCount, c.hammersAfter);
  }
}

TEST(CandyTaps, ACandyFromTheLeftHalfFliesByTheLeftWayPointAndOneFromTheRightByTheRight) {
  // A 4-wide board: a sweet at each edge, and a bar across the middle whose centre is the
  // board's, which counts as the left.
  CandyWorld w(json::array({Level("test-level", 4, 2, {{"candy-red", 0, 0}, {"candy-red", 3, 0}, {"candy-blue", 1, 1}})}));
  w.Record().halloweenCurrencyCount = 10;
  ASSERT_NE(w.Open(), nullptr);
  struct Case {
    Vector2Int tile;
    bool fromRight;
  } cases[] = {{{0, 0}, false}, {{3, 0}, true}, {{1, 1}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tile.x << "," << c.tile.y);
    const std::size_t before = w.Screen().animatingCandies.size();
    w.Tap(c.tile.x, c.tile.y);
    if (c.tile.x == 1) w.Tap(2, 1);
    ASSERT_EQ(w.Screen().animatingCandies.size(), before + 1);
    Halloween::AnimatedCandy* flight = w.Screen().animatingCandies.back().get();
    EXPECT_EQ(flight->fromRight, c.fromRight);
    EXPECT_EQ(flight->candyTarget.get(), c.fromRight ? w.Screen().candyTargetRight.get() : w.Screen().candyTargetLeft.get());
  }
}

}  // namespace
