// The window draws only what changed: left alone on the merge screen it presents (almost)
// nothing, and a tap brings the frames back.
#include <SDL.h>
#include <gtest/gtest.h>

#include "board/mergescreen/MergingController.h"
#include "engine/input/Input.h"
#include "tests/desktop/GameWindowTest.h"

namespace {

struct WindowAtRestTest : testsupport::GameWindowTest {};

TEST_F(WindowAtRestTest, LeftAloneOnTheMergeScreenTheWindowPresentsOnlyWhatChanges) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
  ASSERT_TRUE(manager);
  // The merge screen opens a few frames after the room is set up.
  for (int i = 0; i < 600 && !manager->worldMergingController(); ++i) frames(1);
  ASSERT_TRUE(manager->worldMergingController());
  frames(240);  // what the start set moving comes to rest

  const long long atRest = game.presents();
  frames(600);  // 5 s of frames with nothing touched
  EXPECT_LE(game.presents() - atRest, 10) << "at most a countdown ticking on screen, once a second";

  // The quest list opens: the frames that show it moving are presented.
  const long long beforeTap = game.presents();
  engine::Input::Scripted().Tap(*manager->worldMergingController()->questListButton()->gameObject());
  frames(30);
  EXPECT_GE(game.presents() - beforeTap, 10) << "a window opening is drawn as it moves";

  // A repaint the window asks for (uncovered, resized) is presented even when nothing changed.
  frames(240);
  const long long settled = game.presents();
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  frames(1);
  EXPECT_EQ(game.presents() - settled, 1);
}

}  // namespace
