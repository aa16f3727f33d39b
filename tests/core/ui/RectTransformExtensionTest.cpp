/*
 * Checks the helpers that place a rectangle inside its parent by named presets: anchors, pivot,
 * and the offsets from the anchored edges. A 400 by 200 parent gives the stretched cases a known
 * size. Each anchor case starts from Reset, whose values match no preset, so a field that the
 * helper failed to write stands out.
 */
#include "core/ui/RectTransformExtension.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vec2;

struct RectPresets : ::testing::Test {
  testsupport::TestEngine t;
  engine::RectTransform* rect;

  RectPresets() {
    auto* parent = engine::GameObject::Create("Panel");
    parent->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
    rect = engine::GameObject::Create("Badge", parent->transform())->AddComponent<engine::RectTransform>();
  }
  void Reset() {
    // These anchors also serve as the expected result for BottomStretch, which must leave them as
    // they were.
    rect->SetAnchorMin({0.2f, 0.3f});
    rect->SetAnchorMax({0.7f, 0.8f});
    rect->SetAnchoredPosition({-5, -5});
  }
};

TEST_F(RectPresets, SetAnchorMovesToTheOffsetsThenSetsTheAnchorsOfThePreset) {
  struct Case {
    AnchorPresets preset;
    Vec2 min, max;
  };
  const Vec2 kept0{0.2f, 0.3f}, kept1{0.7f, 0.8f};
  // Equal minimum and maximum pin the rectangle to a point; where they differ, it stretches along
  // that axis. The y axis runs upward, so the top presets have 1.
  const std::vector<Case> cases = {
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
      {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
      {AnchorPresets::TopRight, {1, 1}, {1, 1}},
      {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
      {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
      {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
      {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
      {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
      {AnchorPresets::BottomStretch, kept0, kept1},  // only moves, unlike HorStretchBottom
      {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
      {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
      {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
      {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
      {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
      {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
      {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
  };
  // Makes a preset lost from the table fail the test instead of going unchecked.
  ASSERT_EQ(cases.size(), 17u);
  for (const Case& c : cases) {
    Reset();
    RectTransformExtension::SetAnchor(*rect, c.preset, 12, -7);
    const int n = static_cast<int>(c.preset);
    EXPECT_EQ(rect->anchorMin(), c.min) << n;
    EXPECT_EQ(rect->anchorMax(), c.max) << n;
    // The position was set before the anchors, and changing the anchors must not alter it.
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{12, -7})) << n;
  }
  Reset();
  RectTransformExtension::SetAnchor(*rect, AnchorPresets::StretchAll);
  // Reset left -5 in both axes, so zero shows that omitted offsets are written as 0 rather than
  // skipped.
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(RectPresets, PivotPresetsAndOffsets) {
  const std::vector<std::pair<PivotPresets, Vec2>> cases = {
      {PivotPresets::TopLeft, {0, 1}},        {PivotPresets::TopCenter, {0.5f, 1}},
      {PivotPresets::TopRight, {1, 1}},       {PivotPresets::MiddleLeft, {0, 0.5f}},
      {PivotPresets::MiddleCenter, {0.5f, 0.5f}}, {PivotPresets::MiddleRight, {1, 0.5f}},
      {PivotPresets::BottomLeft, {0, 0}},     {PivotPresets::BottomCenter, {0.5f, 0}},
      {PivotPresets::BottomRight, {1, 0}}};
  for (const auto& [preset, pivot] : cases) {
    RectTransformExtension::SetPivot(*rect, preset);
    EXPECT_EQ(rect->pivot(), pivot) << static_cast<int>(preset);
  }

  // Stretched anchors are needed first: the size then follows from the parent's size and the two
  // offsets.
  RectTransformExtension::SetAnchor(*rect, AnchorPresets::StretchAll);
  RectTransformExtension::SetOffset(*rect, {10, 20}, {-30, -40});
  EXPECT_EQ(rect->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(rect->offsetMax(), (Vec2{-30, -40}));
  // Width is 400 - 10 - 30 = 360 and height is 200 - 20 - 40 = 140.
  EXPECT_FLOAT_EQ(rect->rect().width, 400 - 40);
  EXPECT_FLOAT_EQ(rect->rect().height, 200 - 60);
}

}  // namespace
