/*
 * Builds small interfaces with UiFixture and checks two sets of helpers against them: those that
 * scroll a view's content until a chosen target sits at the view's origin, and those that tell
 * which object lies under a point. The snapping tests share one view and content, and InView turns
 * a target's world position into the view's own space to judge the result. Within a test the axis
 * switches and the content position carry over from one check to the next, so the order of the
 * steps matters.
 */
#include <gtest/gtest.h>

#include "core/ui/RaycastUtilities.h"
#include "core/ui/ScrollRectExtensions.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testsupport::UiFixture;

// A 500 x 500 view at (100, 100) over a 2000 x 2000 content pinned to its lower-left corner.
struct ScrollSnapping : ::testing::Test {
  UiFixture ui;
  engine::ScrollRect* view;
  engine::RectTransform* content;

  ScrollSnapping() {
    auto* viewObject = UiFixture::Box("View", ui.canvasObject->transform(), 100, 100, 500, 500);
    view = viewObject->AddComponent<engine::ScrollRect>();
    content = UiFixture::Box("Content", viewObject->transform(), 0, 0, 2000, 2000)
                  ->GetComponent<engine::RectTransform>();
    view->SetContent(content);
  }
  // Measured from the view's origin, so the view's own place at (100, 100) drops out and a
  // perfectly snapped target reads (0, 0).
  Vec2 InView(const engine::Transform& t) const { return view->transform()->InverseTransformPoint(t.position()).xy(); }
};

TEST_F(ScrollSnapping, SnapOffsetIsContentMinusTargetAndSnapToAppliesItWithTheOffsets) {
  auto* target = UiFixture::Box("Target", content->transform(), 300, 400, 10, 10)->GetComponent<engine::RectTransform>();
  EXPECT_EQ(ScrollRectExtensions::GetSnapAnchoredPos(*view, *target), (Vec3{-300, -400, 0}));

  // The offsets are subtracted from the snap position: -300 - 10 = -310 and -400 - 20 = -420. The
  // target at (300, 400) in the content therefore lands at (-10, -20) in the view.
  ScrollRectExtensions::SnapTo(*view, *target, 10, 20);
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-310, -420}));
  EXPECT_EQ(InView(*target), (Vec2{-10, -20}));

  content->SetAnchoredPosition({0, 0});
  view->SetHorizontal(false);
  ScrollRectExtensions::SnapTo(*view, *target, 10, 20);
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, -420}));  // the fixed axis goes to 0

  view->SetHorizontal(true);
  view->SetVertical(false);
  // A start other than zero shows that the old position counts on neither axis: x becomes -300,
  // not -300 + 55, and the switched-off y drops from 66 to 0.
  content->SetAnchoredPosition({55, 66});
  ScrollRectExtensions::SnapTo(*view, *target);
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-300, 0}));  // from wherever the content was
}

// The children of a layout group get their places only when it lays out; snapping in the frame
// they were added must still aim at their final place.
TEST_F(ScrollSnapping, SnapToAimsAtTheTargetsLaidOutPlace) {
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  // Ends up as the third row, whose place depends on the two rows before it.
  engine::RectTransform* last = nullptr;
  for (const char* name : {"Row1", "Row2", "Row3"}) {
    auto* row = engine::GameObject::Create(name, content->transform());
    last = row->AddComponent<engine::RectTransform>();
    last->SetSizeDelta({100, 100});
  }
  ScrollRectExtensions::SnapTo(*view, *last, 0, 0);
  EXPECT_NEAR(InView(*last).x, 0, 1e-3);
  EXPECT_NEAR(InView(*last).y, 0, 1e-3);
  // A frame passes after the snap; the row must still be at the view's origin, so layout during
  // that frame may not shift it away.
  ui.e.Step();
  EXPECT_NEAR(InView(*last).x, 0, 1e-3);
  EXPECT_NEAR(InView(*last).y, 0, 1e-3);
}

TEST(RaycastUtilities, FindsTheTopInterfaceObjectAndTellsWhetherItIsOnTheUILayer) {
  UiFixture ui;
  auto* canvas = ui.canvasObject->transform();
  auto* button = UiFixture::Box("Button", canvas, 0, 0, 200, 200);
  auto* cover = UiFixture::Box("Cover", canvas, 0, 0, 100, 100);  // later, so on top
  auto* board = UiFixture::Box("Board", canvas, 300, 0, 200, 200);
  button->SetLayer(RaycastUtilities::UILayer);
  cover->SetLayer(RaycastUtilities::UILayer);
  board->SetLayer(0);

  // (50, 50) lies in both Button and Cover, so drawing order decides; (150, 150) lies outside the
  // 100 x 100 Cover and reaches Button.
  EXPECT_EQ(RaycastUtilities::Raycast({50, 50}), cover);
  EXPECT_EQ(RaycastUtilities::Raycast({150, 150}), button);
  EXPECT_TRUE(RaycastUtilities::PointerIsOverUI({150, 150}));
  // Board is found by the raycast although it is on layer 0; only PointerIsOverUI looks at the
  // layer.
  EXPECT_EQ(RaycastUtilities::Raycast({400, 100}), board);
  EXPECT_FALSE(RaycastUtilities::PointerIsOverUI({400, 100}));
  EXPECT_EQ(RaycastUtilities::Raycast({900, 1800}), nullptr);
  EXPECT_FALSE(RaycastUtilities::PointerIsOverUI({900, 1800}));

  // Cover still lies under (50, 50), but with the fixture's events component disabled nothing is
  // hit.
  ui.events->SetEnabled(false);
  EXPECT_EQ(RaycastUtilities::Raycast({50, 50}), nullptr);
  EXPECT_FALSE(RaycastUtilities::PointerIsOverUI({50, 50}));
}

}  // namespace
