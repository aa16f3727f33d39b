/*
 * Runs small scene components in a test engine and checks what they do to their canvas, labels,
 * transforms or log. Most of them act on their own once a frame is stepped, so a test sets up
 * objects, steps, and reads the result; the sorting and outline components are also called
 * directly. The expected numbers follow from the step length chosen by the test, such as 0.25 s
 * for scrolling. The scrolling tests share a fixture, while the others build their own scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ui/CanvasOverrideSorting.h"
#include "core/ui/CanvasScalerApsectRatioHelper.h"
#include "core/ui/DeleteForReleaseDisclaimer.h"
#include "core/ui/ImageScroller.h"
#include "core/ui/OutlinedText.h"
#include "core/ui/TextResizer.h"
#include "core/ui/ThrowIfCameraChanged.h"
#include "core/ui/VerticalScroll.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SortingLayers.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using testsupport::TestEngine;
using testsupport::UiFixture;

TEST(CanvasOverrideSorting, PutsItsCanvasBeforeTheMainCameraOnTheChosenLayerAndReappliesEdits) {
  TestEngine t;
  // Layer numbers follow the order of adding, after the built-in "Default" at 0: "Background" is 1
  // and "Popups" is 2.
  engine::SortingLayers::Current().Add("Background");
  engine::SortingLayers::Current().Add("Popups");
  auto* cameraObject = GameObject::Create("Main Camera");
  // The sorting component is never handed a camera; the tag is what makes this one the main
  // camera.
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();

  engine::Canvas* canvas = nullptr;
  CanvasOverrideSorting* sorting = nullptr;
  // The fields are filled inside the scope so that they are in place when the component first
  // applies them. The checks below follow with no frame stepped.
  t->BuildScope([&] {
    auto* go = GameObject::Create("Popup");
    go->AddComponent<engine::RectTransform>();
    canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    sorting = go->AddComponent<CanvasOverrideSorting>();
    sorting->canvas = canvas;
    sorting->_sortingLayerId = 2;
    sorting->_sortingOrder = 5;
  });
  EXPECT_EQ(canvas->worldCamera(), camera);
  EXPECT_EQ(canvas->sortingLayerName(), "Popups");
  EXPECT_EQ(canvas->sortingOrder(), 5);

  sorting->SetSortingOrder(9);
  sorting->SetSortingLayerId(1);
  EXPECT_EQ(canvas->sortingOrder(), 9);
  EXPECT_EQ(canvas->sortingLayerName(), "Background");
  // No layer has number 7, so the canvas falls back to "Default".
  sorting->SetSortingLayerId(7);
  EXPECT_EQ(canvas->sortingLayerName(), "Default");
  EXPECT_EQ(CanvasOverrideSorting::SortingLayerNames(), (std::vector<std::string>{"Default", "Background", "Popups"}));
}

TEST(CanvasScalerApsectRatioHelper, MatchesHeightOnScreensWiderThanNineBySixteenAndFollowsTheScreen) {
  UiFixture ui;
  auto* scaler = ui.canvasObject->AddComponent<engine::CanvasScaler>();
  auto* helper = ui.canvasObject->AddComponent<CanvasScalerApsectRatioHelper>();
  struct Case {
    int width, height;
    bool inverse;
    float match;
  };
  // 1080/1920 is 0.5625, exactly 9:16, and does not count as wider. 1200/1920 is 0.625 and
  // 1536/2048 is 0.75, so both match height; 1080/2400 is 0.45 and matches width. The inverse flag
  // swaps the two results.
  const std::vector<Case> cases = {
      {1080, 1920, false, 0}, {1200, 1920, false, 1}, {1080, 2400, false, 0}, {1536, 2048, false, 1},
      {1080, 1920, true, 1},  {1200, 1920, true, 0},
  };
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.width, c.height);
    helper->inverseScale = c.inverse;
    // The helper picks up the new resolution and flag in its frame update, so a step is needed
    // before reading the scaler.
    ui.e.Step();
    EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height << " inverse " << c.inverse;
  }
}

TEST(TextResizer, KeepsItsRectangleAtTheLabelsPreferredSize) {
  UiFixture ui;
  auto* go = GameObject::Create("Badge", ui.canvasObject->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  auto* label = go->AddComponent<engine::Text>();
  label->SetFontSize(20);
  label->SetText("1234");
  go->AddComponent<TextResizer>();
  ui.e.Step();
  EXPECT_FLOAT_EQ(rect->rect().width, label->preferredWidth());
  EXPECT_FLOAT_EQ(rect->rect().height, label->preferredHeight());
  label->SetText("12345678\n2");
  ui.e.Step();
  EXPECT_FLOAT_EQ(rect->rect().width, label->preferredWidth());
  EXPECT_FLOAT_EQ(rect->rect().height, label->preferredHeight());
  // Two lines at font size 20 need more than 30, so the rectangle has really grown and does not
  // merely agree with an unchanged preferred size.
  EXPECT_GT(rect->rect().height, 30.0f);
}

TEST(OutlinedText, SetsBothLabelsAndWorksWithoutAnOutline) {
  TestEngine t;
  auto* go = GameObject::Create("Price");
  auto* main = GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
  auto* outline = GameObject::Create("Outline", go->transform())->AddComponent<engine::Text>();
  auto* outlined = go->AddComponent<OutlinedText>();
  outlined->text = main;
  outlined->outlineText = outline;
  outlined->SetTextAndOutline("120");
  EXPECT_EQ(main->text(), "120");
  EXPECT_EQ(outline->text(), "120");
  outlined->SetText("99");
  // SetText changes the main label alone, so the outline keeps its old text until
  // SetTextAndOutline is called.
  EXPECT_EQ(outline->text(), "120");

  outlined->outlineText.Reset();
  outlined->SetTextAndOutline("7");
  EXPECT_EQ(main->text(), "7");
}

// Two 1000-high backdrop halves under a sky object at the origin, sliding 25 units a frame.
struct VerticalScrollTest : ::testing::Test {
  TestEngine t;
  engine::RectTransform* first;
  engine::RectTransform* second;
  VerticalScroll* scroll;

  VerticalScrollTest() {
    auto* sky = GameObject::Create("Sky");
    first = GameObject::Create("First", sky->transform())->AddComponent<engine::RectTransform>();
    second = GameObject::Create("Second", sky->transform())->AddComponent<engine::RectTransform>();
    first->SetSizeDelta({500, 1000});
    second->SetSizeDelta({500, 1000});
    scroll = sky->AddComponent<VerticalScroll>();
    scroll->firstImage = first;
    scroll->secondImage = second;
    // With the 0.25 s step below, a speed of 100 gives 25 units a frame.
    scroll->scrollSpeed = 100;
  }
  void Step() { t.Step(0.25f); }
};

TEST_F(VerticalScrollTest, SlidesOnlyWhileAnimatingAndPutsTheHalfThatLeftBackOnTop) {
  // One slide of 25 takes this half from -980 to -1005, past the -1000 at which it is moved back
  // up.
  first->SetLocalPosition({0, -980, 0});
  second->SetLocalPosition({0, 0, 0});
  Step();
  EXPECT_EQ(scroll->originalSkyPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(first->localPosition().y, -980);  // not animating yet

  scroll->startAnimating();
  // The tilt tests two things. A half slides along its own axis, so its y changes by 25 * cos(3°),
  // about 24.97, and the half put back on top must take over the other's tilt.
  second->SetEulerAngles({0, 0, 3});
  Step();
  EXPECT_NEAR(second->localPosition().y, -25 * std::cos(3 * 3.14159265f / 180), 1e-3);
  // The first half went below -1000: back on top of the second, overlapping it by 190.
  EXPECT_NEAR(first->localPosition().y, second->localPosition().y + 1000 - 190, 1e-3);
  EXPECT_NEAR(first->eulerAngles().z, 3, 1e-4);

  scroll->toggleIsAnimating();
  // The toggle turned the sliding off, so the next step must leave the position exactly as noted
  // here.
  const auto stopped = first->localPosition();
  Step();
  EXPECT_EQ(first->localPosition(), stopped);
}

TEST_F(VerticalScrollTest, SecondHalfIsPutAboveTheFirstOnceItLeaves) {
  first->SetLocalPosition({0, 0, 0});
  second->SetLocalPosition({0, -990, 0});
  scroll->startAnimating();
  Step();
  EXPECT_FLOAT_EQ(first->localPosition().y, -25);
  // The second half reaches -1015 and is put back 1000 - 190 = 810 above the first. The first has
  // already slid to -25 in this frame, which gives 785.
  EXPECT_FLOAT_EQ(second->localPosition().y, -25 + 810);
}

TEST(ImageScroller, TurnsAboutZAloneBySpeedTimesFrameTime) {
  TestEngine t;
  auto* go = GameObject::Create("Sunburst");
  go->AddComponent<engine::Image>();
  auto* scroller = go->AddComponent<ImageScroller>();
  scroller->_xSpeed = 90;
  go->transform()->SetEulerAngles({10, 20, 350});
  t.Step(0.5f);
  // The test never assigned the image; the component found the one on its own object.
  EXPECT_EQ(scroller->_image.get(), go->GetComponent<engine::Image>());
  auto angles = go->transform()->eulerAngles();
  EXPECT_FLOAT_EQ(angles.x, 0);
  EXPECT_FLOAT_EQ(angles.y, 0);
  // 350 plus 90 * 0.5 is 395, the same direction as 35. The remainder accepts either form of the
  // angle. The starting x and y of 10 and 20 are overwritten with 0.
  EXPECT_NEAR(std::fmod(angles.z, 360.0f), 35, 1e-3);
  t.Step(0.5f);
  EXPECT_NEAR(std::fmod(go->transform()->eulerAngles().z, 360.0f), 80, 1e-3);
}

TEST(DevelopmentGuards, ScaleChangeIsReportedEveryFrameAndReleaseReminderNamesTheObject) {
  TestEngine t;
  auto* rig = GameObject::Create("CameraRig");
  rig->AddComponent<ThrowIfCameraChanged>();
  auto* popups = GameObject::Create("Popups");
  auto* debug = GameObject::Create("DebugPanel", popups->transform());
  debug->AddComponent<DeleteForReleaseDisclaimer>()->parentTemplate = popups;
  t.Steps(3);
  EXPECT_EQ(t.log().Count("SKALA SIĘ ZMIENIŁA!"), 0);
  // Three frames give one reminder, so it is logged once and not in each frame.
  EXPECT_EQ(t.log().Count("Before building for release"), 1);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Before building for release, remove: DebugPanel at Popups"));

  // Even a change of 0.0001 on a single axis has to be noticed.
  rig->transform()->SetLocalScale({1, 1.0001f, 1});
  t.Steps(2);
  // Two frames with the same changed scale give two reports, so the comparison is with the
  // starting scale and not with the frame before.
  EXPECT_EQ(t.log().Count("SKALA SIĘ ZMIENIŁA!"), 2);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "CameraRig"));
  rig->transform()->SetLocalScale({1, 1, 1});
  t.Steps(2);
  // Back at the starting scale the reports stop, and the return itself is not reported as a
  // change.
  EXPECT_EQ(t.log().Count("SKALA SIĘ ZMIENIŁA!"), 2);
}

}  // namespace
