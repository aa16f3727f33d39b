/*
 * Checks scrolling of an 800 by 1000 content inside a 400 by 400 view, by code and by simulated
 * drags. Either way moves the content's anchored position within its edges, and the listener added
 * in SetUp collects the reported positions in changes. Normalised positions run from 0 at the left
 * and bottom to 1 at the right and top.
 */
#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testsupport::UiFixture;

namespace {

class ScrollRectTest : public ::testing::Test, public UiFixture {
 protected:
  ScrollRect* scroll;
  RectTransform* content;
  std::vector<Vec2> changes;

  void SetUp() override {
    auto* view = Box("Scroll View", canvasObject->transform(), 100, 100, 400, 400);
    view->AddComponent<Mask>();
    scroll = view->AddComponent<ScrollRect>();
    // With its bottom at -600 and a height of 1000, the content's top is at 400, the view's
    // height. That leaves 400 to scroll across and 600 down.
    content = static_cast<RectTransform*>(
        Box("Content", view->transform(), 0, -600, 800, 1000)->transform());  // top edges level
    scroll->SetContent(content);
    scroll->onValueChanged.Add([this](Vec2 p) { changes.push_back(p); });
  }
  void Drag(Vec2 from, Vec2 by) {
    input.Drag({from, from + by * 0.5f, from + by});
    e.StepUntil([&] { return input.Idle(); });
  }
};

TEST_F(ScrollRectTest, NormalisedPositionReadsAndMovesTheContent) {
  EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 1})) << "left edge, top edge";
  scroll->SetNormalizedPosition({1, 0});
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-400, 0}));
  EXPECT_EQ(scroll->normalizedPosition(), (Vec2{1, 0}));
  scroll->SetVerticalNormalizedPosition(0.5f);
  // Half of the vertical range is 600 / 2 = 300, and the horizontal place is left alone.
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-400, -300}));
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes.back(), (Vec2{1, 0.5f}));
  scroll->SetNormalizedPosition({1, 0.5f});
  EXPECT_EQ(changes.size(), 2u) << "no move, no notice";
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsEdges) {
  Drag({300, 300}, {0, 200});  // push the content up: we see further down
  // The full 200 count, including the distance that started the drag: -600 + 200 = -400, and 400 /
  // 600 is two thirds.
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, -400}));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 2.0f / 3);
  EXPECT_FALSE(changes.empty());
  EXPECT_FALSE(scroll->dragging());

  // The finger leaves the view, which ends at y = 500, and the drag carries on.
  Drag({300, 300}, {0, 500});  // only 400 left before the bottom edge would show
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);

  scroll->SetVertical(false);
  Drag({300, 300}, {-100, -100});
  // From 0 the content could still go down by 100, so its unchanged y is due to the vertical
  // switch and not to an edge.
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-100, 0}));
}

TEST_F(ScrollRectTest, SmallContentDoesNotMove) {
  content->SetSizeDelta({300, 300});
  content->SetAnchoredPosition({0, 100});
  // Content smaller than the view has no range to scroll, so the position reads zero and neither a
  // setter nor a drag moves it or sends a notice.
  EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0}));
  scroll->SetNormalizedPosition({1, 1});
  Drag({300, 300}, {100, 100});
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 100}));
  EXPECT_TRUE(changes.empty());
}

}  // namespace
