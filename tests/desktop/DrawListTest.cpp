// What a frame shows and in which order, worked out from the scene tree.
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/FillShape.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testsupport::UiFixture;

namespace {

// Joins the gtest fixture with the UI scene helpers and reduces a built draw list to something
// easy to compare: a string of names in paint order, or one item looked up by name.
class DrawListTest : public ::testing::Test, public UiFixture {
 protected:
  // Builds a fresh list on each call, so the result follows the scene as it stands. A space
  // follows every name, hence the trailing space in the expected strings, and a particle item is
  // marked with a star.
  std::string Order() {
    DrawList list;
    list.Build(*e);
    std::string out;
    for (const auto& item : list.items())
      out += (item.graphic ? item.graphic->gameObject()->name() : item.particles->gameObject()->name() + "*") + " ";
    return out;
  }
  // The pointer leads into the list passed in, so it is good only while that list lives and is not
  // rebuilt. Particle items are skipped because their graphic is null; nullptr means that nothing
  // of that name is drawn.
  const DrawItem* Find(const DrawList& list, const std::string& name) {
    for (const auto& item : list.items())
      if (item.graphic && item.graphic->gameObject()->name() == name) return &item;
    return nullptr;
  }
};

TEST_F(DrawListTest, CanvasesPaintByLayerThenOrderThenHierarchyAndOverlaysLast) {
  // The layer is registered before a canvas refers to it by name, and it ranks above the default
  // one.
  SortingLayers::Current().Add("UI");
  Box("A", canvasObject->transform(), 0, 0, 10, 10);
  Box("B", canvasObject->transform(), 0, 0, 10, 10);
  auto* top = MakeCanvas("Top");
  top->GetComponent<Canvas>()->SetSortingOrder(5);
  Box("C", top->transform(), 0, 0, 10, 10);
  auto* layered = MakeCanvas("Layered");
  layered->GetComponent<Canvas>()->SetSortingLayerName("UI");
  layered->GetComponent<Canvas>()->SetSortingOrder(-10);
  Box("D", layered->transform(), 0, 0, 10, 10);
  // A nested canvas sorts with its parent unless it overrides.
  auto* nested = Box("Nested", canvasObject->transform(), 0, 0, 10, 10);
  auto* nestedCanvas = nested->AddComponent<Canvas>();
  Box("E", nested->transform(), 0, 0, 10, 10);
  // A, B, Nested and E share the first canvas at order 0, C follows at order 5, and D comes last
  // despite its order of -10, since the layer is compared before the order.
  EXPECT_EQ(Order(), "A B Nested E C D ");
  nestedCanvas->SetOverrideSorting(true);
  nestedCanvas->SetSortingOrder(7);
  // With its own order of 7 the nested canvas leaves its parent's place and takes E along, passing
  // C at 5 but not D in the higher layer.
  EXPECT_EQ(Order(), "A B C Nested E D ");
}

TEST_F(DrawListTest, HiddenObjectsDisabledGraphicsAndInvisibleGroupsAreLeftOut) {
  auto* a = Box("A", canvasObject->transform(), 0, 0, 10, 10);
  auto* b = Box("B", canvasObject->transform(), 0, 0, 10, 10);
  auto* c = Box("C", canvasObject->transform(), 0, 0, 10, 10);
  a->SetActive(false);
  b->GetComponent<Image>()->SetEnabled(false);
  c->AddComponent<CanvasGroup>()->SetAlpha(0);
  EXPECT_EQ(Order(), "");
}

TEST_F(DrawListTest, ColourAlphaMultipliesWithEveryGroupAbove) {
  auto* outer = Box("Outer", canvasObject->transform(), 0, 0, 100, 100);
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* inner = Box("Inner", outer->transform(), 0, 0, 50, 50);
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  inner->GetComponent<Image>()->SetColor({1, 0, 0, 0.8f});
  DrawList list;
  list.Build(*e);
  const DrawItem* item = Find(list, "Inner");
  ASSERT_NE(item, nullptr);
  // The group on the object itself counts as well as the one above: 0.8 * 0.5 * 0.5 = 0.2. The red
  // stays at 1, so colour is not premultiplied by alpha.
  EXPECT_FLOAT_EQ(item->color.a, 0.2f);
  EXPECT_FLOAT_EQ(item->color.r, 1.0f);
}

TEST_F(DrawListTest, MasksClipTheirChildrenAndMayHideTheirOwnGraphic) {
  auto* viewport = Box("Viewport", canvasObject->transform(), 100, 100, 200, 200);
  auto* mask = viewport->AddComponent<Mask>();
  // Positions are relative to the parent: 100 + 150 puts this box at 250, reaching to 450, while
  // the viewport ends at 300.
  auto* inner = Box("Inner", viewport->transform(), 150, 150, 200, 200);  // sticks out up and right
  // Starts at 250 - 220 = 30 and ends at 80, short of the viewport's left edge at 100. It is a
  // grandchild of the mask, so clipping has to reach past direct children.
  Box("Inner2", inner->transform(), -220, -220, 50, 50);  // wholly outside, below left
  DrawList list;
  list.Build(*e);
  const DrawItem* item = Find(list, "Inner");
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->clip.has_value());
  EXPECT_EQ(*item->clip, (Rect{100, 100, 200, 200}));
  // The item keeps its full rectangle; the cut is carried separately in clip.
  EXPECT_EQ(item->screenRect, (Rect{250, 250, 200, 200}));
  EXPECT_FALSE(Find(list, "Viewport")->clip.has_value());
  EXPECT_EQ(Find(list, "Inner2"), nullptr);
  mask->SetShowMaskGraphic(false);
  EXPECT_EQ(Order(), "Inner ");
}

TEST_F(DrawListTest, TheScalerFitsTheReferenceLayoutToTheScreenAndTextsScaleWithIt) {
  Screen::SetResolution(540, 960);
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  auto* label = Box("Label", canvasObject->transform(), 0, 0, 0, 0);
  // Image and text would share the name Label, so the image is switched off to make Find return
  // the text.
  label->GetComponent<Image>()->SetEnabled(false);
  auto* rt = label->GetComponent<RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  // With anchors on opposite corners and no size delta, the label takes exactly the size of the
  // canvas.
  rt->SetSizeDelta({0, 0});
  label->AddComponent<Text>()->SetText("hello");
  // The scaler and the layout get their updates before the list is built.
  e.Steps(2);
  DrawList list;
  list.Build(*e);
  const DrawItem* item = Find(list, "Label");
  ASSERT_NE(item, nullptr);
  EXPECT_NEAR(item->screenRect.width, 540, 0.5f);
  EXPECT_NEAR(item->screenRect.height, 960, 0.5f);
  // 540 / 1080 and 960 / 1920 are both 0.5, so the width-to-height match does not affect the
  // result here.
  EXPECT_NEAR(item->unitScale, 0.5f, 1e-3f);
}

TEST(FillShapeTest, StraightFillsCutTheRectangleFromTheirOrigin) {
  using T = Image::Type;
  using M = Image::FillMethod;
  EXPECT_EQ(FillShape(T::Simple, M::Horizontal, 0, true, 0.3f).size(), 4u);
  auto left = FillShape(T::Filled, M::Horizontal, 0, true, 0.25f);
  // Points are fractions of the rectangle, starting at the lower left and going on to the lower
  // right. A fill from the left ends at 0.25; one from the right starts at 1 - 0.25 = 0.75.
  EXPECT_EQ(left[1], (Vec2{0.25f, 0}));
  auto right = FillShape(T::Filled, M::Horizontal, 1, true, 0.25f);
  EXPECT_EQ(right[0], (Vec2{0.75f, 0}));
  auto top = FillShape(T::Filled, M::Vertical, 1, true, 0.5f);
  EXPECT_EQ(top[0], (Vec2{0, 0.5f}));
  EXPECT_TRUE(FillShape(T::Filled, M::Vertical, 0, true, 0).empty());
}

// The area of a fan around its first point.
float FanArea(const std::vector<Vec2>& p) {
  float a = 0;
  // Fewer than three points give no triangle and an area of 0; writing i + 1 avoids subtracting
  // from an unsigned size of zero.
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    Vec2 u = p[i] - p[0], v = p[i + 1] - p[0];
    // Half the cross product is one triangle's area. The absolute value makes fans of either
    // winding direction count as positive.
    a += std::fabs(u.x * v.y - u.y * v.x) / 2;
  }
  return a;
}

TEST(FillShapeTest, RadialFillsCoverTheirShareOfTheRectangleWithStraightEdges) {
  using M = Image::FillMethod;
  // The amounts are picked where the swept angle and the covered area agree by symmetry. A
  // 90-degree fill at 0.25 would not do: 22.5 degrees from a corner cover about 0.207 of a square.
  struct Case {
    M method;
    int origin;
    bool clockwise;
    float amount;
    float area;
  } cases[] = {
      {M::Radial360, 0, true, 0.5f, 0.5f},  {M::Radial360, 2, false, 0.25f, 0.25f},
      {M::Radial360, 1, true, 0.125f, 0.125f}, {M::Radial360, 3, true, 0.75f, 0.75f},
      {M::Radial180, 0, true, 0.5f, 0.5f},  {M::Radial90, 0, true, 0.5f, 0.5f},
      {M::Radial90, 2, false, 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    auto fan = FillShape(Image::Type::Filled, c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(FanArea(fan), c.area, 1e-3f) << static_cast<int>(c.method) << " origin " << c.origin;
    for (const Vec2& p : fan) {
      EXPECT_GE(p.x, 0);
      EXPECT_LE(p.x, 1);
    }
  }
  // Clockwise from the bottom, a quarter of the circle covers the bottom-left quarter.
  auto quarter = FillShape(Image::Type::Filled, M::Radial360, 0, true, 0.25f);
  // The small tolerance allows for rounding at the centre point, which lies exactly on the 0.5
  // limit.
  for (const Vec2& p : quarter) EXPECT_LE(p.x, 0.5f + 1e-4f);
  for (const Vec2& p : quarter) EXPECT_LE(p.y, 0.5f + 1e-4f);
}

TEST_F(DrawListTest, ABurstShowsOverItsCanvasForItsLifetimeOrWhileALoopPlays) {
  auto* tile = Box("Tile", canvasObject->transform(), 0, 0, 100, 100);
  auto* fx = Box("Fx", tile->transform(), 0, 0, 100, 100);
  // With the image off, Fx can appear in the order only through its particles.
  fx->GetComponent<Image>()->SetEnabled(false);
  auto* burst = fx->AddComponent<ParticleSystem>();
  Box("Above", canvasObject->transform(), 0, 0, 10, 10);
  EXPECT_EQ(Order(), "Tile Above ");  // nothing before the first play
  burst->Play();
  EXPECT_EQ(Order(), "Tile Above ");  // a look without sparks draws nothing
  ParticleLook look;
  look.count = 8;
  look.lifetime = 0.5f;
  burst->SetLook(look);
  burst->Play();
  e.RunFor(0.25);
  // The sparks come after Above, although their object sits under Tile, which is painted earlier.
  EXPECT_EQ(Order(), "Tile Above Fx* ");
  // Brings the time since Play to 0.55 seconds, just past the 0.5 second lifetime.
  e.RunFor(0.3);
  EXPECT_EQ(Order(), "Tile Above ");  // burnt out, though the effect still counts as playing
  look.loop = true;
  // The look is changed without another Play, so the sparks return only because the effect was
  // never stopped.
  burst->SetLook(look);
  e.RunFor(0.3);
  EXPECT_EQ(Order(), "Tile Above Fx* ");
  burst->Stop();
  EXPECT_EQ(Order(), "Tile Above ");
}

}  // namespace
