/*
 * Checks the routine that moves a transform to a target at a fixed speed, in local or world space.
 * The mover's parent is shifted by 10 along x, so the two spaces give different numbers. A
 * separate host runs the routine, which therefore has to notice by itself when the mover is
 * destroyed.
 */
#include "core/ui/AnimationExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Vec3;

struct Host : engine::Component {};

struct MoveToTest : ::testing::Test {
  testsupport::TestEngine t;
  GameObject* parent = GameObject::Create("Board");
  GameObject* mover = GameObject::Create("Item", parent->transform());
  Host* host = GameObject::Create("Host")->AddComponent<Host>();

  MoveToTest() { parent->transform()->SetPosition({10, 0, 0}); }
  engine::RoutineHandle Start(Vec3 target, float speed, bool isLocal) {
    return host->StartRoutine(AnimationExtensions::MoveTo(mover->transform(), target, speed, isLocal));
  }
};

TEST_F(MoveToTest, MovesAtItsSpeedInLocalSpaceAndEndsExactlyOnTheTarget) {
  auto routine = Start({100, 0, 0}, 50, true);
  t.RunFor(1.0);
  // At 50 units a second the first second covers half the way; the full 100 take 2 s, within the
  // 2.1 s run in total.
  EXPECT_NEAR(mover->transform()->localPosition().x, 50, 0.5);
  EXPECT_TRUE(routine.IsRunning());
  t.RunFor(1.1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(mover->transform()->localPosition(), (Vec3{100, 0, 0}));
  EXPECT_EQ(mover->transform()->position(), (Vec3{110, 0, 0}));
}

TEST_F(MoveToTest, WorldTargetIsReachedInWorldSpace) {
  auto routine = Start({10, 60, 0}, 120, false);
  // The mover starts at world (10, 0, 0), so 60 units at speed 120 take 0.5 s.
  t.RunFor(0.6);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(mover->transform()->position(), (Vec3{10, 60, 0}));
}

TEST_F(MoveToTest, TargetAlreadyReachedEndsAtOnceAndADestroyedTransformEndsTheRoutine) {
  mover->transform()->SetLocalPosition({3, 4, 0});
  auto routine = Start({3, 4, 0}, 10, true);
  // No frame has been stepped: the routine finishes inside StartRoutine.
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(mover->transform()->localPosition(), (Vec3{3, 4, 0}));

  routine = Start({300, 4, 0}, 10, true);
  t.Step();
  engine::Object::Destroy(mover);
  t.Steps(3);
  EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
