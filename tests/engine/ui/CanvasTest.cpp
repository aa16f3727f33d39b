/*
 * Checks how canvases get their size, scale, camera and sorting. A root canvas takes its rectangle
 * from the screen or from its camera's view, while a nested one does not follow the screen and
 * sorts with its root unless it overrides this. The screen size is global state, so tests that
 * depend on it set it first and step a frame before checking how an existing canvas follows a
 * change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayers.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

class CanvasTest : public ::testing::Test {
 protected:
  TestEngine e;
  // The RectTransform goes on before the Canvas and serves as the object's transform, which the
  // static_casts in the tests depend on.
  Canvas* MakeCanvas(const char* name, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go->AddComponent<Canvas>();
  }
};

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInPixels) {
  Screen::SetResolution(1080, 1920);
  Canvas* canvas = MakeCanvas("Canvas");
  auto* rt = static_cast<RectTransform*>(canvas->transform());
  EXPECT_EQ(rt->rect().width, 1080);
  auto corners = rt->GetWorldCorners();
  EXPECT_EQ(corners[0], (Vec3{0, 0, 0}));
  EXPECT_EQ(corners[2], (Vec3{1080, 1920, 0}));

  // Anchor and pivot at the lower right corner make the button cover x 880 to 1080 and y 0 to 100,
  // so 1000 is inside and 870 is not.
  auto* button = GameObject::Create("Button", rt)->AddComponent<RectTransform>();
  button->SetAnchorMin({1, 0});
  button->SetAnchorMax({1, 0});
  button->SetPivot({1, 0});
  button->SetSizeDelta({200, 100});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*button, {1000, 50}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*button, {870, 50}));

  Screen::SetResolution(720, 1280);
  e.Step();
  EXPECT_EQ(rt->rect().width, 720) << "follows the screen";
}

TEST_F(CanvasTest, ScalerFitsTheReferenceResolution) {
  // With match between 0 and 1 the two ratios are blended on a logarithmic scale: 2160 / 1080 = 2
  // and 1920 / 1920 = 1 at 0.5 give 2^0.5 = 1.41421, not the plain mean 1.5.
  struct Case {
    int w, h;
    float match, want;
  } cases[] = {
      {1080, 1920, 0, 1.0f},    // the reference itself
      {2160, 3840, 0.5f, 2.0f},  // twice as large both ways
      {1080, 2400, 0, 1.0f},    // taller phone, matched on width
      {1080, 2400, 1, 1.25f},   // matched on height
      {2160, 1920, 0.5f, 1.41421f},
  };
  for (const Case& c : cases) {
    Screen::SetResolution(c.w, c.h);
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.want, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    auto* rt = static_cast<RectTransform*>(canvas->transform());
    // Canvas units times the scale must give the screen height in pixels again.
    EXPECT_NEAR(rt->rect().height * c.want, static_cast<float>(c.h), 1e-2);
  }
}

TEST_F(CanvasTest, CameraCanvasFillsTheCameraViewAndConvertsPoints) {
  Screen::SetResolution(1000, 2000);
  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  // The size is half the view height, so 2000 pixels show 20 units, 0.01 each, and the view is 10
  // wide. Pixel 750 is 250 right of the middle, hence 2.5 units.
  cam->SetOrthographicSize(10);
  camGo->transform()->SetLocalPosition({3, 4, -10});
  EXPECT_EQ(Camera::main(), cam);

  Vec3 w = cam->ScreenToWorldPoint({750, 1000, 0});
  EXPECT_NEAR(w.x, 3 + 2.5f, 1e-4);
  EXPECT_NEAR(w.y, 4, 1e-4);
  Vec3 back = cam->WorldToScreenPoint(w);
  EXPECT_NEAR(back.x, 750, 1e-3);

  Canvas* canvas = MakeCanvas("Canvas");
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  auto* rt = static_cast<RectTransform*>(canvas->transform());
  auto corners = rt->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 3 - 5, 1e-3);
  EXPECT_NEAR(corners[2].y, 4 + 10, 1e-3);
  // The canvas plane stands 100 units in front of the camera, which is at -10.
  EXPECT_NEAR(rt->position().z, 90, 1e-3);
  EXPECT_FALSE(canvas->isOverlay());
  EXPECT_EQ(canvas->eventCamera(), cam);
  auto* box = GameObject::Create("Box", rt)->AddComponent<RectTransform>();
  // Centred on pixel (500, 1000), with one canvas unit to a pixel, the box reaches from 450 to 550
  // across and 950 to 1050 up.
  box->SetSizeDelta({100, 100});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {540, 1040}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {560, 1000}));

  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  canvas->SetWorldCamera(nullptr);
  EXPECT_TRUE(canvas->isOverlay()) << "a camera canvas without a camera is drawn as an overlay";
}

TEST_F(CanvasTest, NestedCanvasesSortWithTheirParentUnlessOverridden) {
  SortingLayers::Current().Add("UI");
  SortingLayers::Current().Add("Popups");
  Canvas* root = MakeCanvas("Root");
  root->SetSortingLayerName("UI");
  root->SetSortingOrder(3);
  Canvas* inner = MakeCanvas("Inner", root->transform());
  Canvas* popup = MakeCanvas("Popup", inner->transform());
  popup->SetOverrideSorting(true);
  popup->SetSortingLayerName("Popups");

  EXPECT_TRUE(root->isRootCanvas());
  EXPECT_FALSE(inner->isRootCanvas());
  EXPECT_EQ(popup->rootCanvas(), root);
  EXPECT_EQ(inner->sortingCanvas(), root);
  EXPECT_EQ(popup->sortingCanvas(), popup);
  // Indices follow the order of adding, after Default at 0.
  EXPECT_EQ(root->sortingLayerIndex(), 1);
  EXPECT_EQ(popup->sortingLayerIndex(), 2);
  popup->SetSortingLayerName("NoSuchLayer");
  EXPECT_EQ(popup->sortingLayerIndex(), 0) << "unknown layers sort as Default";
  EXPECT_EQ(popup->sortingLayerName(), "NoSuchLayer");
}

TEST_F(CanvasTest, ACanvasThatStopsBeingNestedFollowsTheScreenAgain) {
  Screen::SetResolution(1080, 1920);
  Canvas* outer = MakeCanvas("Outer");
  Canvas* moved = MakeCanvas("Moved", outer->transform());
  MakeCanvas("Deep", GameObject::Create("Plain", moved->transform())->transform());
  e.Steps(2);  // nested canvases leave the frame
  auto size = [](Canvas* c) { return static_cast<RectTransform*>(c->transform())->rect(); };
  EXPECT_FALSE(moved->isRootCanvas());

  // The cases build on each other, so their order matters. The root field names the canvas that
  // must have become a root; null means the moved canvas is nested again and no size is compared.
  // The last case destroys the Canvas component alone, so its object stays and the moved canvas
  // lives on under it.
  struct Case {
    const char* what;
    std::function<void()> change;
    Canvas* root;
  } cases[] = {
      {"taken out from under its canvas", [&] { moved->transform()->SetParent(nullptr, false); }, moved},
      {"put back", [&] { moved->transform()->SetParent(outer->transform(), false); }, nullptr},
      {"the canvas above it destroyed", [&] { Object::Destroy(outer); }, moved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    e.Steps(2);
    Screen::SetResolution(720, 1280);  // only a root follows the screen
    e.Step();
    if (c.root) {
      EXPECT_TRUE(c.root->isRootCanvas());
      // The rectangle is measured from a pivot in the middle, so it starts at minus half the size.
      EXPECT_EQ(size(c.root), (Rect{-360, -640, 720, 1280}));
    }
    Screen::SetResolution(1080, 1920);
    e.Step();
    if (c.root) EXPECT_EQ(size(c.root), (Rect{-540, -960, 1080, 1920}));
  }
}

}  // namespace
