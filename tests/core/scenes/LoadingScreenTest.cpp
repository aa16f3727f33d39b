/*
 * Drives the loading screens and some small scene components on a test engine whose time the tests
 * advance by hand. Each test builds the objects it needs inside BuildScope, wires their fields
 * directly, then steps frames and reads alpha, fill and active state at chosen moments. Checks
 * between two steps matter as much as those after them, because they separate what a call does at
 * once from what its tween or a later frame does.
 */
#include <gtest/gtest.h>

#include "core/scenes/LoadingController.h"
#include "core/scenes/SceneChangePanel.h"
#include "core/scenes/SmallComponents.h"
#include "core/scenes/UILoadingScreen.h"
#include "engine/core/Engine.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

namespace {

// Builds LoadingCanvas with LoadingScreen below it, then ProgressBar and Fill. The screen starts
// inactive, so a test that finds it active knows that ShowLoading switched it on.
struct LoadingScreen : ::testing::Test {
  testsupport::TestEngine t;
  Game::LoadingController* loading = nullptr;
  engine::GameObject* screen = nullptr;
  engine::GameObject* bar = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Image* fill = nullptr;

  void SetUp() override {
    t->BuildScope([&] {
      auto* root = engine::GameObject::Create("LoadingCanvas");
      loading = root->AddComponent<Game::LoadingController>();
      screen = engine::GameObject::Create("LoadingScreen", root->transform());
      group = screen->AddComponent<engine::CanvasGroup>();
      bar = engine::GameObject::Create("ProgressBar", screen->transform());
      fill = engine::GameObject::Create("Fill", bar->transform())->AddComponent<engine::Image>();
      screen->SetActive(false);
      loading->_loadingScreen = screen;
      loading->_progressBar = bar;
      loading->_canvasGroup = group;
      loading->_progressBarFill = fill;
    });
  }
};

TEST_F(LoadingScreen, ShowsWithAFadeAndHidesOneFrameAfterTheFadeOutStarts) {
  loading->ShowLoading(Game::LoadingController::LoadingType::ProgressBar);
  EXPECT_TRUE(loading->IsShowing());
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  // Half of the fade has passed here, so alpha must lie strictly between its ends. The next run
  // brings the total to 0.55 s, just past the end.
  t.RunFor(0.25);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);  // a 0.5-s fade
  t.RunFor(0.3);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

  // The fill is tweened and does not jump: after 0.05 s it is still on its way, and after 0.11 s
  // in all it has arrived.
  loading->SetProgressBarFill(0.6f);
  t.RunFor(0.05);
  EXPECT_GT(fill->fillAmount(), 0.0f);
  EXPECT_LT(fill->fillAmount(), 0.6f);
  t.RunFor(0.06);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);

  // IsShowing must still be true straight after the call and false one frame later. The objects
  // are switched off in that same frame, long before the alpha reaches zero.
  loading->HideLoading();
  EXPECT_TRUE(loading->IsShowing());
  t.Step();
  EXPECT_FALSE(loading->IsShowing());
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_GT(group->alpha(), 0.9f);  // the fade-out has only just begun
}

// The first 0.6 s let the fade finish, so alpha is 1 when ShowLoading is called again. A restarted
// fade would leave alpha close to 0 after the single step, while the bar has to drop from 0.5 to 0
// within the call itself.
TEST_F(LoadingScreen, ShowingAgainWhileShownResetsTheBarWithoutFadingAgain) {
  loading->ShowLoading(Game::LoadingController::LoadingType::ProgressBar);
  t.RunFor(0.6);
  loading->SetProgressBarFill(0.5f);
  t.RunFor(0.2);
  loading->ShowLoading(Game::LoadingController::LoadingType::ProgressBar);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  t.Step();
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

// With timeScale at 0 a tween on scaled time would stand still, so fadeCompleted turning true
// shows that the fade runs on unscaled time.
TEST(SceneComponents, ChangePanelFadesOnUnscaledTimeAndReportsTheEnd) {
  testsupport::TestEngine t;
  SceneChangePanel* panel = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Image* fill = nullptr;
  t->BuildScope([&] {
    auto* go = engine::GameObject::Create("SceneChangePanel");
    panel = go->AddComponent<SceneChangePanel>();
    group = go->AddComponent<engine::CanvasGroup>();
    fill = go->AddComponent<engine::Image>();
    group->SetAlpha(0);
    panel->_canvasGroup = group;
    panel->_fillImage = fill;
  });
  EXPECT_EQ(SceneChangePanel::Instance.get(), panel);
  t->time.timeScale = 0;  // the game is paused; the panel still fades
  panel->ShowloadingScreen(true, false);
  EXPECT_FALSE(panel->fadeCompleted());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  t.RunFor(0.6);
  EXPECT_TRUE(panel->fadeCompleted());
  EXPECT_FLOAT_EQ(group->alpha(), 1);

  // Sets the fill to 1 at once, then fades. This fade has to be over within 0.11 s, while the one
  // above was given 0.6 s.
  panel->ShowloadingScreen(false, true);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
  t.RunFor(0.11);
  EXPECT_TRUE(panel->fadeCompleted());
  EXPECT_FLOAT_EQ(group->alpha(), 0);
}

// The frame rate and vSync start at values other than those FPSUnlock sets, so the checks cannot
// pass by default.
TEST(SceneComponents, FrameRateUnlockAndParentDestruction) {
  testsupport::TestEngine t;
  t->app.targetFrameRate = 120;
  t->app.vSyncCount = 1;
  engine::GameObject::Create("FPS")->AddComponent<FPSUnlock>();
  EXPECT_EQ(t->app.targetFrameRate, 60);
  EXPECT_EQ(t->app.vSyncCount, 0);

  auto* parent = engine::GameObject::Create("Parent");
  auto* child = engine::GameObject::Create("Child", parent->transform());
  child->AddComponent<Game::Utility::DestroyParent>();
  // A Ref turns false once its object is destroyed, so it can still be asked when the raw parent
  // pointer no longer may be used.
  engine::Ref<engine::GameObject> parentRef(parent);
  engine::Object::Destroy(child);
  t.Steps(2);
  EXPECT_FALSE(parentRef);
}

// The time source is left on Hold and gives no answer, so the screen has to leave on the request
// for time alone, not on valid time.
TEST(SceneComponents, TheStandAloneLoadingScreenLoadsItsSceneAndFadesOutOnceTimeWasAskedFor) {
  testsupport::TestEngine t;
  t->scenes.Register("First", [](engine::Scene&) {});
  t->scenes.Register("Next", [](engine::Scene&) { engine::GameObject::Create("NextRoot"); });
  auto rig = testsupport::BuildTimeRig(t, testsupport::FakeTimeSource::Mode::Hold);
  UI::UILoadingScreen* screen = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* text = nullptr;
  t->BuildScope([&] {
    auto* go = engine::GameObject::Create("UILoadingScreen");
    screen = go->AddComponent<UI::UILoadingScreen>();
    fill = go->AddComponent<engine::Image>();
    text = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
    screen->fill = fill;
    screen->text = text;
    screen->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    screen->fadeTime = 0.2f;
    screen->hideDelay = 0.1f;
    screen->sceneToLoadName.scenePath = "Next";
  });
  engine::Ref<engine::GameObject> object(screen->gameObject());
  t.Steps(2);
  EXPECT_GT(fill->fillAmount(), 0.0f);
  // The cast drops the fraction, so a fill of 0.437 reads "43%". The expected text is computed
  // from the live fill, which keeps the check independent of how far the load has come.
  EXPECT_EQ(text->text(), std::to_string(static_cast<int>(fill->fillAmount() * 100)) + "%");
  ASSERT_TRUE(t.StepUntil([&] { return t->scenes.GetSceneByName("Next") != nullptr; }, 20));
  // One second is ample for the 0.1 s hide delay and the 0.2 s fade that follow the load.
  t.RunFor(1);
  // The network time manager asked at its start, so the screen went away; it survived the load.
  EXPECT_TRUE(rig.clock->firstTimeRequested());
  // Must come before the checks below, since they go through the object and the text, which would
  // be gone had the scene change destroyed them.
  ASSERT_TRUE(object);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(text->text(), "100%");
}

}  // namespace
