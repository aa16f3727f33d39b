/*
 * Checks how scripted finger actions come out as touches and as the mouse. Press, MoveTo, Release
 * and the other calls only queue actions; stepping the engine plays them, and the tests then read
 * the phase, position and buttons that Input reports for that frame. A finger that ends or is
 * cancelled is still reported in that frame and is gone in the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

// The engine is declared before the reference because members are set up in that order, so it is
// running when Input::Scripted() is called.
class InputTest : public ::testing::Test {
 protected:
  TestEngine e;
  ScriptedInput& in = Input::Scripted();
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesAndDrivesTheMouse) {
  struct Frame {
    TouchPhase phase;
    Vec2 pos;
    bool down, held, up;
  };
  // Four queued actions, played one in each frame, match the four rows below.
  in.Press({10, 20});
  in.Wait();
  in.MoveTo({15, 20});
  in.Release();
  // The button counts as down only in the first frame and as up only in the last; in the frame of
  // the release it is no longer held.
  std::vector<Frame> want = {
      {TouchPhase::Began, {10, 20}, true, true, false},
      {TouchPhase::Stationary, {10, 20}, false, true, false},
      {TouchPhase::Moved, {15, 20}, false, true, false},
      {TouchPhase::Ended, {15, 20}, false, false, true},
  };
  for (const Frame& f : want) {
    e.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, f.phase);
    EXPECT_EQ(t.position, f.pos);
    EXPECT_EQ(Input::mousePosition(), f.pos);
    EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
    EXPECT_EQ(Input::GetMouseButton(0), f.held);
    EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
    EXPECT_FALSE(Input::GetMouseButton(1));
  }
  // The finger was lifted where it already stood, so its last frame has no movement.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
  // With no touch left, even index 0 is out of range and throws.
  e.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
  EXPECT_TRUE(in.Idle());
}

TEST_F(InputTest, TapDragAndCancel) {
  // A scripted tap takes two frames, one to press and one to lift.
  in.Tap({5, 5});
  e.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  e.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // Three points give four frames: the press at the first, a move to each of the other two, and
  // the release.
  in.Drag({{0, 0}, {10, 0}, {20, 5}});
  std::vector<TouchPhase> phases;
  std::vector<Vec2> deltas;
  while (!in.Idle()) {
    e.Step();
    phases.push_back(Input::GetTouch(0).phase);
    deltas.push_back(Input::GetTouch(0).deltaPosition);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                             TouchPhase::Ended}));
  // From {10, 0} to {20, 5}: the delta is the movement since the frame before, not since the
  // press.
  EXPECT_EQ(deltas[2], (Vec2{10, 5}));

  in.Press({1, 1});
  in.Cancel();
  // One step for the press and one for the cancel. To the mouse a cancelled finger looks like a
  // released button.
  e.Steps(2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MultiTouchOffKeepsOnlyTheFirstFinger) {
  Input::SetMultiTouchEnabled(true);
  in.Press({1, 1}, 0);
  in.Press({2, 2}, 1);
  e.Steps(2);
  EXPECT_EQ(Input::touchCount(), 2);
  in.Release(0);
  in.Release(1);
  // Lets both fingers lift and disappear, so that the second half starts with none down.
  e.Steps(3);

  Input::SetMultiTouchEnabled(false);
  in.Press({1, 1}, 0);
  in.Press({2, 2}, 1);
  e.Steps(2);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  in.Release(0);
  e.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  e.Step();
  EXPECT_EQ(Input::touchCount(), 0) << "the second finger joined late and stays ignored";
}

TEST_F(InputTest, ByObjectAimsAtTheCentreOfTheElement) {
  Screen::SetResolution(1080, 1920);
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  auto* button = GameObject::Create("Play", canvas->transform());
  auto* rt = button->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({100, 200});
  rt->SetSizeDelta({50, 40});
  // Anchors and pivot are all at {0, 0}, so {100, 200} is the corner of the button. Half of its
  // size, {25, 20}, leads to the centre at {125, 220}.
  EXPECT_EQ(ScriptedInput::ScreenPointOf(*button), (Vec2{125, 220}));
  in.Tap(*button);
  e.Step();
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{125, 220}));
}

}  // namespace
