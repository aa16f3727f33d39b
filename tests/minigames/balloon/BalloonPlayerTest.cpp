// The balloon game's character: a lane per swipe or arrow key, the second's start delay, catches
// within its reach, and the two characters taking turns.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/minigames/balloon/BalloonTestSupport.h"

namespace {

using namespace balloontest;

// An opened game that has not been started, with counters for the character's moves to either
// side. Tests call w.Start when they need a running game.
struct Character : ::testing::Test {
  BalloonWorld w;
  BalloonMiniGameManager* game = nullptr;
  BalloonMiniGamePlayer* player = nullptr;
  int rights = 0, lefts = 0;
  Character() {
    game = w.Open();
    player = w.Character(game);
    // These actions fire when a move is accepted and stay silent at the edges, so the counters
    // tell a refused move from a made one.
    player->OnRight.Add([this] { ++rights; });
    player->OnLeft.Add([this] { ++lefts; });
  }
  // Drags through a point half way with a little drift upwards, as a finger would, then runs
  // enough frames for the whole drag to be read.
  void Swipe(float fromX, float toX) {
    engine::Input::Scripted().Drag({{fromX, 900}, {(fromX + toX) / 2, 905}, {toX, 910}});
    w.t.Steps(4);
  }
  float LaneX(int lane) { return player->positions[static_cast<std::size_t>(lane)]->position().x; }
};

TEST_F(Character, EachSwipeMovesOneLaneAndTheEdgesRefuseWithoutATilt) {
  w.Start(game);
  ASSERT_EQ(player->currentIndexPosition, 1);
  struct Step {
    float from, to;
    // The lane after the swipe and the running totals of both counters, not the change this one
    // swipe makes.
    int lane, rights, lefts;
  };
  const Step steps[] = {{500, 520, 2, 1, 0},   // the smallest sideways move is a swipe
                        {500, 900, 2, 1, 0},   // the right edge: nothing
                        {600, 100, 1, 1, 1},  {600, 599, 0, 1, 2},
                        {600, 100, 0, 1, 2},   // the left edge: nothing
                        {300, 300, 0, 1, 2}};  // a tap is no swipe
  for (const auto& s : steps) {
    Swipe(s.from, s.to);
    EXPECT_EQ(player->currentIndexPosition, s.lane) << s.from << " -> " << s.to;
    EXPECT_EQ(rights, s.rights);
    EXPECT_EQ(lefts, s.lefts);
  }
  // The lane index changes at once while the character slides there, so its position can be
  // checked only after some time.
  w.t.RunFor(0.5);
  EXPECT_NEAR(player->transform()->position().x, LaneX(0), 0.5f);
}

TEST_F(Character, TheArrowKeysMoveItTooAndTwoQuickMovesEndOnTheSecondsLane) {
  w.Start(game);
  // From lane 1 the keys lead to 0, 1 and 2. The moves follow each other faster than the slide, so
  // the position must end at the last lane and not at one of an earlier move.
  engine::Input::Scripted().PressKey(engine::KeyCode::LeftArrow);
  engine::Input::Scripted().PressKey(engine::KeyCode::RightArrow);
  engine::Input::Scripted().PressKey(engine::KeyCode::RightArrow);
  w.t.Steps(3);
  EXPECT_EQ(player->currentIndexPosition, 2);
  w.t.RunFor(0.5);
  EXPECT_NEAR(player->transform()->position().x, LaneX(2), 0.5f);
}

TEST_F(Character, NothingMovesOrIsCaughtBehindThePopupOrInTheFirstSecondOfTheOpening) {
  engine::Input::Scripted().PressKey(engine::KeyCode::RightArrow);
  w.t.Steps(2);
  EXPECT_EQ(player->currentIndexPosition, 1) << "paused behind the start popup";
  game->startGameButtonsData.freeButton->OnButtonPressed();
  // Half a second after the start lies inside the first second, when input is ignored. The 0.6 s
  // further down take the time past it.
  w.t.RunFor(0.5);
  engine::Input::Scripted().PressKey(engine::KeyCode::RightArrow);
  w.t.Steps(2);
  EXPECT_EQ(player->currentIndexPosition, 1) << "the start delay";
  w.t.RunFor(0.6);
  engine::Input::Scripted().PressKey(engine::KeyCode::RightArrow);
  w.t.Steps(2);
  EXPECT_EQ(player->currentIndexPosition, 2);
  // A restart puts it back on lane 1 and the delay does not come again.
  game->IncorrectHit(true);
  game->lifesButtonsData.freeButton->OnButtonPressed();
  EXPECT_EQ(player->currentIndexPosition, 1);
  // Pressed right after the restart: it works at once, while the same press after the first start
  // was ignored.
  engine::Input::Scripted().PressKey(engine::KeyCode::LeftArrow);
  w.t.Steps(2);
  EXPECT_EQ(player->currentIndexPosition, 0);
}

TEST_F(Character, ObjectsWithinReachAreCaughtAndOneExactlyAtTheRadiusIsNot) {
  w.Start(game);
  BalloonMiniGameItemsManager* items = w.Items(game);
  items->Clear();
  items->AssignItemsFromCurrentWorld();
  items->data.BombChances = {0};
  // Without any speed the objects stay exactly where the test puts them.
  items->data.speeds = {0};
  const engine::Vec3 at = player->catchPoint->position();
  const float r = player->distaceToCatch;
  BalloonMiniGameItem* edge = items->Spawn();
  // Exactly the catch radius away. Catching needs a distance smaller than the radius, so this one
  // has to stay on the screen.
  edge->transform()->SetPosition({at.x + r, at.y, 0});
  BalloonMiniGameItem* inside = items->Spawn();
  // One unit inside the radius, straight above the catch point.
  inside->transform()->SetPosition({at.x, at.y + r - 1, 0});
  BalloonMiniGameItem* alsoInside = items->Spawn();
  // Given the same item as the other caught object: the first catch sets the target, and a
  // different item would cost a life instead of raising the count to 2.
  alsoInside->AssignItem(inside->GetItem(), nullptr, false);
  alsoInside->transform()->SetPosition({at.x - 10, at.y, 0});
  player->ManageItems();
  ASSERT_EQ(items->CurrentItemsOnScreen().size(), 1u);
  EXPECT_EQ(items->CurrentItemsOnScreen()[0].get(), edge);
  EXPECT_EQ(game->collectedItems, 2) << "both caught in one frame";
}

TEST(BalloonCharacters, EachOpeningShowsTheOtherCharacterAndTheDisplayFollows) {
  BalloonWorld w;
  // The flag names the character of the next opening. Opening the game reads it and turns it over,
  // so the second opening shows the other one.
  w.Player()._isMirelEvent = true;
  BalloonMiniGameManager* game = w.Open();
  BalloonMiniGamePlayer* player = w.Character(game);
  EXPECT_TRUE(player->mirel->activeSelf());
  EXPECT_FALSE(player->zaphel->activeSelf());
  EXPECT_TRUE(game->miniGameHUD->dogData.mirelHead->gameObject()->activeSelf());
  EXPECT_FALSE(game->miniGameHUD->dogData.zaphelHead->gameObject()->activeSelf());
  EXPECT_FALSE(w.Player()._isMirelEvent) << "turned over for the next opening";
  game->CloseMiniGame();
  // Lets the closed game go away before the next is opened, since a second one beside an open game
  // is not kept.
  w.t.Steps(2);
  game = w.Open();
  EXPECT_TRUE(w.Character(game)->zaphel->activeSelf());
  EXPECT_FALSE(w.Character(game)->mirel->activeSelf());
  EXPECT_TRUE(game->miniGameHUD->dogData.zaphelLifes[0]->_image->gameObject()->activeSelf());
  EXPECT_FALSE(game->miniGameHUD->dogData.mirelLifes[0]->_image->gameObject()->activeSelf());
}

}  // namespace
