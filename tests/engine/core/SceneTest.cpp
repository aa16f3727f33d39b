/*
 * Drives the scene manager through a test engine that is stepped frame by frame, and checks which
 * scenes are open, active or gone after each step. The fixture registers three scenes whose
 * builders each create one root object with a probe, and the probes write lifecycle lines into a
 * journal shared by the whole test. A load is only asked for by the call and carried out in a
 * later step, so the checks on its effect come after Step.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Probe.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::Journal;
using testsupport::TestEngine;

namespace {
// Runs a held load from inside a routine, the way game code would. The test shares op with it, so
// the test can lift the hold while the routine is still waiting.
struct Loader : Component {
  std::shared_ptr<SceneLoadOperation> op;
  std::vector<float> progress;
  bool activated = false;
  Routine Load(std::string name) {
    op = SceneManager_().LoadSceneAsync(name, LoadSceneMode::Additive);
    // Cleared before the routine first yields, so no frame passes in which the load could activate
    // by itself.
    op->allowSceneActivation = false;
    while (!op->isDone()) {
      progress.push_back(op->progress());
      co_await NextFrame();
    }
    activated = true;
  }
  static SceneManager& SceneManager_() { return Engine::Current().scenes; }
};

struct Scenes : ::testing::Test {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  Scenes() {
    // The order here fixes the build indexes: First is 0, Second 1 and Third 2.
    for (auto name : {"First", "Second", "Third"}) {
      // The builder runs later, when its scene is loaded, so it keeps its own std::string copy of
      // the name and reaches the journal through the fixture.
      t->scenes.Register(name, [this, name = std::string(name)](Scene&) {
        testsupport::AddProbe(GameObject::Create(name + "Root"), j);
      });
    }
  }
};
}  // namespace

TEST_F(Scenes, BuildIndexesFollowRegistration) {
  EXPECT_EQ(t->scenes.BuildIndexOf("First"), 0);
  EXPECT_EQ(t->scenes.BuildIndexOf("Third"), 2);
  EXPECT_EQ(t->scenes.BuildIndexOf("None"), -1);
  EXPECT_THROW(t->scenes.LoadSceneAsync("None"), std::invalid_argument);
  EXPECT_THROW(t->scenes.Register("First", [](Scene&) {}), std::invalid_argument);
}

TEST_F(Scenes, SingleLoadReplacesOpenScenesAdditiveKeepsThem) {
  t->scenes.LoadScene(0);
  EXPECT_EQ(t->scenes.GetSceneByName("First"), nullptr);  // on the next frame
  t.Step();
  ASSERT_NE(t->scenes.GetActiveScene(), nullptr);
  EXPECT_EQ(t->scenes.GetActiveScene()->name(), "First");
  EXPECT_EQ(t->scenes.sceneCount(), 1);
  t->scenes.LoadScene("Second", LoadSceneMode::Additive);
  t.Step();
  EXPECT_EQ(t->scenes.sceneCount(), 2);
  EXPECT_EQ(t->scenes.GetActiveScene()->name(), "First");
  EXPECT_TRUE(t->scenes.SetActiveScene(t->scenes.GetSceneByName("Second")));
  EXPECT_EQ(t->scenes.GetActiveScene()->name(), "Second");
  // Emptied so that the lines checked below can only come from loading Third.
  j.lines.clear();
  t->scenes.LoadScene("Third");
  t.Step();
  EXPECT_EQ(t->scenes.sceneCount(), 1);
  EXPECT_EQ(t->scenes.GetActiveScene()->name(), "Third");
  EXPECT_TRUE(j.Has("FirstRoot.OnDestroy"));
  EXPECT_TRUE(j.Has("SecondRoot.OnDestroy"));
  EXPECT_TRUE(j.Has("ThirdRoot.Awake"));
}

TEST_F(Scenes, PersistentObjectsSurviveAndUnloadDestroysTheSceneObjects) {
  t->scenes.LoadScene("First");
  t.Step();
  Ref<GameObject> keep = GameObject::Create("keep");
  Object::DontDestroyOnLoad(keep.get());
  // Created while First is active, so it belongs to that scene and goes with it. A Ref turns false
  // once its object is destroyed, which is how the loss is seen below.
  Ref<GameObject> lose = GameObject::Create("lose");
  EXPECT_EQ(lose->scene()->name(), "First");
  t->scenes.LoadScene("Second");
  t.Step();
  EXPECT_TRUE(keep);
  EXPECT_FALSE(lose);
  t->scenes.LoadScene("Third", LoadSceneMode::Additive);
  t.Step();
  Ref<GameObject> inThird = t->scenes.GetSceneByName("Third")->GetRootGameObjects().front();
  auto op = t->scenes.UnloadSceneAsync("Third");
  t.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(inThird);
  EXPECT_EQ(t->scenes.GetSceneByName("Third"), nullptr);
  EXPECT_TRUE(keep);
}

TEST_F(Scenes, HeldLoadStopsAtPointNineAndActivatesOnlyOnceAllowed) {
  auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
  loader->StartRoutine(loader->Load("Second"));
  t.Steps(10);
  EXPECT_FLOAT_EQ(loader->op->progress(), 0.9f);
  EXPECT_FALSE(loader->op->isDone());
  EXPECT_EQ(t->scenes.GetSceneByName("Second"), nullptr);
  EXPECT_FALSE(j.Has("SecondRoot.Awake"));
  loader->op->allowSceneActivation = true;
  t.Step();
  EXPECT_TRUE(loader->op->isDone());
  EXPECT_FLOAT_EQ(loader->op->progress(), 1.0f);
  EXPECT_TRUE(j.Has("SecondRoot.Awake"));
  // The routine may already have run in the frame that finished the load; one more step lets it
  // see isDone and leave its loop.
  t.Step();
  EXPECT_TRUE(loader->activated);
  // Progress climbed in steps and never passed 0.9 while held.
  EXPECT_LT(loader->progress.front(), 0.9f);
  for (float p : loader->progress) EXPECT_LE(p, 0.9f);
}

TEST_F(Scenes, HeldLoadKeepsLaterLoadsWaiting) {
  auto held = t->scenes.LoadSceneAsync("First", LoadSceneMode::Additive);
  held->allowSceneActivation = false;
  auto next = t->scenes.LoadSceneAsync("Second", LoadSceneMode::Additive);
  // The second load has no hold of its own. It is still not done after ten frames because the
  // first one stands before it in the queue.
  t.Steps(10);
  EXPECT_FALSE(next->isDone());
  held->allowSceneActivation = true;
  t.Steps(10);
  EXPECT_TRUE(held->isDone());
  EXPECT_TRUE(next->isDone());
  EXPECT_EQ(t->scenes.GetSceneAt(1)->name(), "First");
}
