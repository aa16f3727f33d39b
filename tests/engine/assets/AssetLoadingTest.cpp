/*
 * Drives the asset loader frame by frame: keys are registered as sprites, templates or plain
 * objects, a load is asked for by reference, and stepping the engine brings it to success or
 * failure. The returned handle carries status, result and error, and both callbacks and awaiting
 * routines wait on it. A key stays taken from its first load until that handle is released.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoading.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
struct Furnishing {
  int pieces = 3;
};

// Stores the handle before awaiting it, and sets resumed only once the await has ended.
struct Waiter : Component {
  AssetHandle handle;
  bool resumed = false;
  Routine Wait(AssetReference ref) {
    handle = Assets().LoadAssetAsync(ref);
    co_await handle;
    resumed = true;
  }
};
}  // namespace

TEST(AssetLoading, CompletesOnALaterFrameWithItsAssetAndCallsBackOnce) {
  testsupport::TestEngine t;
  Furnishing furnishing;
  Assets().AddSprite({"icon_apple", "apple.png", 32, 32});
  Assets().AddTemplate("bg_world1", "WorldBackground");
  Assets().AddObject("town_1", &furnishing);
  // With two load frames the sprite is unfinished on return and after the first step, and done
  // after the second.
  Assets().SetLoadFrames(2);

  auto sprite = Assets().LoadAssetAsync(AssetReference("icon_apple"));
  auto object = Assets().LoadAssetAsync(AssetReference("town_1"));
  int calls = 0;
  sprite->OnCompleted([&](AssetLoadOperation& op) {
    ++calls;
    EXPECT_EQ(op.Status(), AsyncStatus::Succeeded);
  });
  EXPECT_FALSE(sprite->isDone());
  t.Step();
  EXPECT_FALSE(sprite->isDone());
  t.Step();
  ASSERT_TRUE(sprite->isDone());
  EXPECT_EQ(calls, 1);
  auto* s = dynamic_cast<SpriteAsset*>(sprite->Result().get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->sprite()->width, 32);
  auto* o = dynamic_cast<ObjectAsset<Furnishing>*>(object->Result().get());
  ASSERT_NE(o, nullptr);
  // The asset hands back the caller's own pointer, so the object has to outlive its use.
  EXPECT_EQ(o->value(), &furnishing);
  int late = 0;
  sprite->OnCompleted([&](AssetLoadOperation&) { ++late; });  // already done: at once
  EXPECT_EQ(late, 1);
}

TEST(AssetLoading, ALoadedOrLoadingKeyIsRefusedUntilReleased) {
  testsupport::TestEngine t;
  Assets().AddSprite({"icon", ""});
  auto first = Assets().LoadAssetAsync(AssetReference("icon"));
  // Refused while the first load is still pending, and again below once it has finished; a refusal
  // is a null handle.
  EXPECT_EQ(Assets().LoadAssetAsync(AssetReference("icon")), nullptr);
  t.Step();
  EXPECT_EQ(Assets().LoadAssetAsync(AssetReference("icon")), nullptr);
  Assets().Release(first);
  EXPECT_FALSE(first->IsValid());
  EXPECT_EQ(first->Result(), nullptr);
  EXPECT_NE(Assets().LoadAssetAsync(AssetReference("icon")), nullptr);
}

TEST(AssetLoading, UnknownOrFailingKeysFailAndRoutinesCanAwaitALoad) {
  testsupport::TestEngine t;
  Assets().AddSprite({"bad", ""});
  Assets().SetFailing("bad", true);
  auto unknown = Assets().LoadAssetAsync(AssetReference("nowhere"));
  auto bad = Assets().LoadAssetAsync(AssetReference("bad"));
  t.Step();
  EXPECT_EQ(unknown->Status(), AsyncStatus::Failed);
  EXPECT_NE(unknown->error().find("nowhere"), std::string::npos);
  EXPECT_EQ(bad->Status(), AsyncStatus::Failed);

  Assets().AddTemplate("bg", "Background");
  auto* w = GameObject::Create("w")->AddComponent<Waiter>();
  w->StartRoutine(w->Wait(AssetReference("bg")));
  EXPECT_FALSE(w->resumed);
  t.Steps(2);
  EXPECT_TRUE(w->resumed);
  EXPECT_NE(Assets().LoadResource("bg"), nullptr);
  EXPECT_EQ(Assets().LoadResource("none"), nullptr);
}
