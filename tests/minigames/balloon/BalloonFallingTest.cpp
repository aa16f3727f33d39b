// The balloon game's falling objects: which items a level drops, the spawn clock and the bomb
// draw, falling and recycling through the pool, the sweep of a level change, and what a catch
// means.
#include <gtest/gtest.h>

#include <set>

#include "core/database/content/Item.h"
#include "tests/minigames/balloon/BalloonTestSupport.h"

namespace {

using namespace balloontest;

// A started balloon game with its spawner emptied, so each test decides what is on the screen and
// how much time passes.
struct Falling : ::testing::Test {
  BalloonWorld w;
  BalloonMiniGameManager* game = nullptr;
  BalloonMiniGameItemsManager* items = nullptr;
  Falling() {
    game = w.Open();
    items = w.Items(game);
    w.Start(game);
    // The test spawns and moves by hand from here on.
    items->Clear();
    items->AssignItemsFromCurrentWorld();
  }
  float Y(BalloonMiniGameItem* item) { return item->transform()->position().y; }
  // Compares by identity, because several falling objects can carry the same item.
  bool OnScreen(BalloonMiniGameItem* item) {
    for (auto& on : items->CurrentItemsOnScreen())
      if (on.get() == item) return true;
    return false;
  }
};

TEST_F(Falling, ALevelDropsTheItemAtItsIndexOfEveryChainThatGoesOnAndEndlessKeepsTheLast) {
  // A set, because the order in which the chains are visited does not matter here.
  auto ids = [&] {
    std::set<std::string> out;
    for (const Item* item : items->itemsFromCurrentWorldByLevel) out.insert(item->ID);
    return out;
  };
  EXPECT_EQ(ids(), (std::set<std::string>{"flowers-1", "bakery-1"}));
  // Level index 6 takes the seventh item of each chain. An item has to merge into another to be
  // dropped, so at index 7 bakery-8, the end of its chain, falls out and flowers-8 is left alone.
  game->currentLevel = 6;
  items->AssignItemsFromCurrentWorld();
  EXPECT_EQ(ids(), (std::set<std::string>{"flowers-7", "bakery-7"})) << "bakery-7 still merges into bakery-8";
  game->currentLevel = 7;
  items->AssignItemsFromCurrentWorld();
  EXPECT_EQ(ids(), (std::set<std::string>{"flowers-8"}));
  // Index 12 lies beyond every chain. Endless mode goes back to the last normal level, index 8,
  // which gives flowers-9.
  game->currentLevel = 12;
  game->IsEndlessMode = true;
  items->AssignItemsFromCurrentWorld();
  EXPECT_EQ(ids(), (std::set<std::string>{"flowers-9"})) << "endless levels drop what the last normal level drops";
}

TEST_F(Falling, ObjectsFallAHundredTimesTheLevelSpeedASecondAndGoBackToThePoolPastTheBottom) {
  BalloonMiniGameItem* a = items->Spawn();
  ASSERT_NE(a, nullptr);
  const float speed = items->data.speeds[0];
  const float start = Y(a);
  items->MoveItems(0.5f);
  // Half a second at 100 x speed is speed x 50; the 0.1 s move below gives speed x 10 in the same
  // way.
  EXPECT_NEAR(start - Y(a), speed * 50.0f, 0.01f);
  // Two objects below the line in the same frame both go back; the one behind them still falls.
  BalloonMiniGameItem* b = items->Spawn();
  BalloonMiniGameItem* c = items->Spawn();
  const float bottom = items->data.bottomPoint->position().y;
  // One unit above the line, so that the next fall carries both past it. Removing two in one pass
  // shows that taking an object out of the list does not make the loop skip its neighbour.
  for (auto* low : {a, b}) low->transform()->SetPosition({0, bottom + 1, 0});
  const float cStart = Y(c);
  items->MoveItems(0.1f);
  EXPECT_FALSE(OnScreen(a));
  EXPECT_FALSE(OnScreen(b));
  EXPECT_TRUE(OnScreen(c));
  EXPECT_NEAR(cStart - Y(c), speed * 10.0f, 0.01f);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // Items and bombs have separate free lists. The draw may have made either kind, so their sum is
  // checked.
  EXPECT_EQ(items->pool->itemsPool.size() + items->pool->bombItemsPool.size(), 2u);
  // While the game is paused nothing moves.
  game->IsPaused = true;
  const float held = Y(c);
  items->MoveItems(1.0f);
  EXPECT_EQ(Y(c), held);
}

TEST_F(Falling, InEndlessModeObjectsFallByTheEndlessSpeedEveryFrameWhateverItsLength) {
  game->IsEndlessMode = true;
  BalloonMiniGameItem* a = items->Spawn();
  const float start = Y(a);
  // Two frames, one four times as long as the other, move the object by the same step. A fall
  // measured in time would differ between them.
  items->MoveItems(1.0f / 120);
  items->MoveItems(1.0f / 30);
  EXPECT_NEAR(start - Y(a), 2 * items->data.endlessModeSpeed, 0.01f);
}

// The draw runs from 1 to 98 and the chance has to be greater than it. So 99 always gives a bomb,
// while 1 fails even against the lowest draw, just like 0.
TEST_F(Falling, TheBombDrawBeatsOneToNinetyEight) {
  struct Case {
    float chance;
    bool always, never;
  };
  for (const Case c : {Case{99, true, false}, Case{1, false, true}, Case{0, false, true}}) {
    items->data.BombChances = {c.chance};
    int bombs = 0;
    for (int i = 0; i < 60; ++i) bombs += items->Spawn()->IsBomb();
    if (c.always) EXPECT_EQ(bombs, 60) << c.chance;
    if (c.never) EXPECT_EQ(bombs, 0) << c.chance;
    items->Clear();
  }
  // A chance of 50 beats the draws 1 to 49, which is 49 of 98 or one half. About 100 of 200 spawns
  // are bombs, and the limits lie more than five standard deviations away, so a failure by chance
  // is very unlikely.
  items->data.BombChances = {50};
  int bombs = 0;
  for (int i = 0; i < 200; ++i) bombs += items->Spawn()->IsBomb();
  EXPECT_GT(bombs, 60);
  EXPECT_LT(bombs, 140);
}

TEST_F(Falling, APooledObjectComesBackShownAtItsTemplatesScaleWithItsLevelAnimationStopped) {
  BalloonMiniGameItem* a = items->Spawn();
  // Read before the animation starts, since the animation may change the scale and the pooled
  // object has to come back with this one.
  const engine::Vec3 scale = a->transform()->localScale();
  // Caught half way through a level change, hidden as a caught bomb is.
  a->OnLevelChanged([] {});
  w.t.RunFor(0.15);
  a->ShowHide(false);
  ASSERT_TRUE(a->LevelTweenRunning());
  items->HitItem(a);
  EXPECT_FALSE(OnScreen(a));
  const int made = items->pool->Created();
  // Asks for the same kind, because bombs and items are pooled apart and the other list would not
  // hold this object.
  BalloonMiniGameItem* again = items->pool->GetItem(a->IsBomb());
  ASSERT_EQ(again, a) << "taken from the free list, not made anew";
  EXPECT_EQ(items->pool->Created(), made);
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_FALSE(again->LevelTweenRunning());
  EXPECT_EQ(again->transform()->localScale().x, scale.x);
  for (auto& picture : again->images) EXPECT_TRUE(picture->enabled());
}

TEST_F(Falling, ALevelChangeSweepsTheScreenAndAnOldObjectCaughtMeanwhileIsTheNewTarget) {
  items->data.BombChances = {0};
  BalloonMiniGameItem* a = items->Spawn();
  BalloonMiniGameItem* b = items->Spawn();
  items->targetItem = a->GetItem();
  // The change forgets the old target and starts the animation on the objects still on the screen.
  game->OnLevelChanged.Invoke();
  EXPECT_EQ(items->targetItem, nullptr);
  EXPECT_TRUE(a->LevelTweenRunning());
  // Caught during the sweep, b finds no target set, so its own item becomes the target although it
  // was spawned for the level before.
  items->HitItem(b);
  EXPECT_EQ(items->targetItem, b->GetItem()) << "the first catch after the change sets the target";
  w.t.RunFor(1.0);
  // The animation done, the object stands on the bottom line; the next fall takes it away.
  EXPECT_NEAR(Y(a), items->data.bottomPoint->position().y, 0.01f);
  // The object stands exactly on the line and has to pass it to be removed, so even a very short
  // fall is enough.
  items->MoveItems(1.0f / 120);
  EXPECT_FALSE(OnScreen(a));
}

TEST_F(Falling, ACatchIsTheTargetACorrectOrAWrongItemOrABombThatReturnsASecondLater) {
  items->data.BombChances = {0};
  BalloonMiniGameItem* first = items->Spawn();
  const Item* target = first->GetItem();
  // No target is set yet, so the first catch both sets it and counts as one collected item.
  items->HitItem(first);
  EXPECT_EQ(game->collectedItems, 1);
  EXPECT_EQ(items->targetItem, target);
  // Another object of the same item counts; one of another item costs a life.
  BalloonMiniGameItem* same = items->Spawn();
  // Spawn draws an item of the level at random; assigning the target's item makes the outcome
  // certain.
  same->AssignItem(target, nullptr, false);
  items->HitItem(same);
  EXPECT_EQ(game->collectedItems, 2);
  BalloonMiniGameItem* other = items->Spawn();
  const Item* flower2 = nullptr;
  for (const Item* item : GameData::Instance()->DatabaseReferences->ItemContainer()->Items)
    if (item && item->ID == "flowers-2") flower2 = item;
  ASSERT_NE(flower2, target);
  other->AssignItem(flower2, nullptr, false);
  // flowers-2 does not drop at the first level, so it cannot be the target. One of the three lives
  // goes and the object leaves the screen at once.
  items->HitItem(other);
  EXPECT_EQ(game->lifes, 2);
  EXPECT_FALSE(OnScreen(other));

  // 99 beats every draw, so the next spawn is certain to be a bomb.
  items->data.BombChances = {99};
  BalloonMiniGameItem* bomb = items->Spawn();
  ASSERT_TRUE(bomb->IsBomb());
  items->HitItem(bomb);
  EXPECT_TRUE(game->IsPaused);
  EXPECT_TRUE(OnScreen(bomb)) << "the bomb stays, hidden, for a second";
  for (auto& picture : bomb->images) EXPECT_FALSE(picture->enabled());
  // Slightly more than the second the bomb stays, so that it is back in its own pool with its
  // pictures switched on again for the next use.
  w.t.RunFor(1.05);
  EXPECT_FALSE(OnScreen(bomb));
  ASSERT_EQ(items->pool->bombItemsPool.size(), 1u);
  EXPECT_EQ(items->pool->bombItemsPool[0].get(), bomb);
  for (auto& picture : bomb->images) EXPECT_TRUE(picture->enabled());
}

TEST(BalloonSpawning, TheSpawnClockRunsOnTheLevelsIntervalAndIdlesWhilePaused) {
  BalloonWorld w;
  BalloonMiniGameManager* game = w.Open();
  BalloonMiniGameItemsManager* items = w.Items(game);
  items->data.BombChances = {0};
  // One interval is enough for this test, which stays on the first level.
  items->data.timesToNextSpawn = {0.5f};
  items->data.speeds = {0};  // nothing leaves the screen
  w.t.RunFor(2.0);
  EXPECT_TRUE(items->CurrentItemsOnScreen().empty()) << "nothing falls behind the start popup";
  game->startGameButtonsData.freeButton->OnButtonPressed();
  // Spawns fall at 0.5, 1.0, 1.5 and 2.0 s; the extra 0.02 s leaves room for the length of a
  // frame.
  w.t.RunFor(2.02);
  EXPECT_EQ(items->CurrentItemsOnScreen().size(), 4u);
  game->IsPaused = true;
  w.t.RunFor(2.0);
  // Two paused seconds would hold four more intervals. Just the wait already under way finishes,
  // and the clock starts no new one: 4 + 1 = 5.
  EXPECT_EQ(items->CurrentItemsOnScreen().size(), 5u) << "the wait running when the game paused still spawns";
}

}  // namespace
