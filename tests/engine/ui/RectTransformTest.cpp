/*
 * Checks the rectangle arithmetic of RectTransform: how anchors, pivot, size delta and anchored
 * position give a local rect and a place in the parent, and how that result follows when a parent
 * is resized, moved or exchanged. Expected values are read straight after the setters, with no
 * frame stepped, so a change must reach descendants by the next read. Rects are measured from the
 * element's own pivot, local positions from the parent's pivot, and world corners combine both.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

// Compares x and y within a thousandth and leaves z out, so a wrong depth goes unnoticed here.
void ExpectVec(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
  EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
}

class RectTransformTest : public ::testing::Test {
 protected:
  TestEngine e;
  // The pointer returned is the object's transform from then on, as adding the component replaces
  // the plain one.
  RectTransform* Make(const char* name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
  }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
  auto* root = Make("Root");
  root->SetSizeDelta({400, 200});
  root->SetLocalPosition({1000, 500, 0});
  auto* child = Make("Child", root);

  // One child serves for the whole table, so a row sets all five inputs and nothing is carried
  // over. The root's rect runs from (-200, -100) to (200, 100). For the second row the anchor is
  // that lower corner, giving -200 + 5 = -195 and -100 + 5 = -95; for the third the size is 400 -
  // 20 by 200 - 20.
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, anchored, size;
    Rect wantRect;
    Vec3 wantLocal;
  } cases[] = {
      // Centred, fixed size.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {50, 20}, {-25, -10, 50, 20}, {10, 0, 0}},
      // Bottom-left anchor, pivot at its own corner.
      {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 20}, {0, 0, 50, 20}, {-195, -95, 0}},
      // Stretched over the parent, 10 smaller on each side.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}, {0, 0, 0}},
      // Stretched across the top strip.
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-200, -30, 400, 30}, {0, 90, 0}},
  };
  for (const Case& c : cases) {
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.size);
    child->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(child->rect(), c.wantRect);
    ExpectVec(child->localPosition(), c.wantLocal);
  }
  auto corners = child->GetWorldCorners();  // the top strip, in world space
  // The last row of the table is still in force. Its pivot lies on the top edge at local y = 100 -
  // 10 = 90, so in the world the strip ends at 500 + 90 = 590, starts 30 lower at 560, and runs
  // from 1000 - 200 to 1000 + 200.
  ExpectVec(corners[0], {800, 560, 0});
  ExpectVec(corners[2], {1200, 590, 0});
}

TEST_F(RectTransformTest, ResizingTheParentMovesAndStretchesChildrenAsAnchored) {
  auto* root = Make("Root");
  root->SetSizeDelta({400, 200});
  auto* panel = Make("Panel", root);
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({1, 1});
  panel->SetSizeDelta({-40, -40});
  auto* corner = Make("Corner", panel);
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetSizeDelta({10, 10});
  // The panel is 400 - 40 by 200 - 40, so its upper right corner, where this child is anchored,
  // lies at (180, 80).
  ExpectVec(corner->position(), {180, 80, 0});

  root->SetSizeDelta({800, 400});
  // Size delta is a difference from the anchored span, not a share of it: 800 - 40 = 760. The
  // corner child, untouched itself, moves to half the panel's new size, (380, 180).
  EXPECT_EQ(panel->rect().width, 760);
  ExpectVec(corner->position(), {380, 180, 0});
}

TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
  auto* root = Make("Root");
  root->SetSizeDelta({400, 200});
  auto* child = Make("Child", root);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  // Size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60. The
  // corners are the root's own moved by the offsets, -200 + 10 = -190 and 200 - 30 = 170.
  EXPECT_EQ(child->sizeDelta(), (Vec2{-40, -60}));
  EXPECT_EQ(child->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(child->offsetMax(), (Vec2{-30, -40}));
  auto c = child->GetWorldCorners();
  ExpectVec(c[0], {-190, -80, 0});
  ExpectVec(c[2], {170, 60, 0});

  // The argument is the final width, whatever the anchors do. With these 400 apart it takes a size
  // delta of 100 - 400 = -300.
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_EQ(child->rect().width, 100);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionOrTheLocalValues) {
  auto* a = Make("A");
  a->SetSizeDelta({400, 400});
  auto* b = Make("B");
  b->SetSizeDelta({200, 200});
  b->SetLocalPosition({1000, 0, 0});
  b->SetLocalScale({2, 2, 1});

  auto* item = Make("Item", a);
  item->SetAnchoredPosition({50, 60});
  Vec3 world = item->position();
  item->SetParent(b, true);
  ExpectVec(item->position(), world);
  // Seen from b, which sits at x = 1000 with scale 2, the point (50, 60) is ((50 - 1000) / 2, 60 /
  // 2). The world scale is kept as well, so the item must end up with a local scale of one half.
  EXPECT_EQ(item->anchoredPosition(), (Vec2{-475, 30}));
  EXPECT_EQ(item->lossyScale().x, 1);

  item->SetParent(a, false);
  EXPECT_EQ(item->anchoredPosition(), (Vec2{-475, 30})) << "local values kept";
  ExpectVec(item->position(), {-475, 30, 0});

  // A stretched element keeps its size when it keeps its world place.
  auto* fill = Make("Fill", a);
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  fill->SetSizeDelta({0, 0});
  // The fill's world scale stays 1, so it has to remain 400 wide. The anchors in b span only 200,
  // and the size delta makes up the rest.
  fill->SetParent(b, true);
  auto c = fill->GetWorldCorners();
  EXPECT_NEAR(c[2].x - c[0].x, 400, 1e-3) << "b is half as wide but the fill is not";
  ExpectVec(fill->position(), {0, 0, 0});
}

TEST_F(RectTransformTest, AddingItToAnObjectKeepsPositionAndChildren) {
  auto* go = GameObject::Create("Plain");
  go->transform()->SetLocalPosition({5, 6, 7});
  auto* kid = GameObject::Create("Kid", go->transform());
  auto* rt = go->AddComponent<RectTransform>();
  // The plain transform is replaced by a different object, so the kid has to be linked to the new
  // one, or it would hang from a transform its parent no longer uses.
  EXPECT_EQ(go->transform(), rt);
  EXPECT_EQ(rt->localPosition(), (Vec3{5, 6, 7}));
  // Without a parent the anchored position is simply the x and y of the local position.
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{5, 6}));
  EXPECT_EQ(kid->transform()->parent(), rt);
  EXPECT_EQ(go->GetComponent<RectTransform>(), rt);
}

TEST_F(RectTransformTest, AParentMovedResizedOrReplacedUpdatesTheRectanglesBelowIt) {
  auto* root = Make("Root");
  root->SetSizeDelta({400, 200});
  auto* panel = Make("Panel", root);  // fills the root, 10 in on every side
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({1, 1});
  panel->SetSizeDelta({-20, -20});
  auto* strip = Make("Strip", panel);  // the panel's top 30, full width
  strip->SetAnchorMin({0, 1});
  strip->SetAnchorMax({1, 1});
  strip->SetPivot({0.5f, 1});
  strip->SetSizeDelta({0, 30});
  auto* icon = Make("Icon", strip);  // 10 x 10 in the strip's right end
  icon->SetAnchorMin({1, 0.5f});
  icon->SetAnchorMax({1, 0.5f});
  icon->SetPivot({1, 0.5f});
  icon->SetSizeDelta({10, 10});
  icon->SetAnchoredPosition({0, 0});
  EXPECT_EQ(strip->rect(), (Rect{-190, -30, 380, 30}));
  // The panel's edges are at 190 and 90. The strip takes y from 60 to 90, so the icon is centred
  // on 75 and its top is 80.
  ExpectVec(icon->GetWorldCorners()[2], {190, 80, 0});

  root->SetSizeDelta({600, 400});  // resized: three levels down follow
  EXPECT_EQ(panel->rect(), (Rect{-290, -190, 580, 380}));
  EXPECT_EQ(strip->rect(), (Rect{-290, -30, 580, 30}));
  // The panel now ends at 290 and 190, the strip's middle is at 175 and the icon's top at 180.
  ExpectVec(icon->GetWorldCorners()[2], {290, 180, 0});

  root->SetLocalPosition({100, 50, 0});  // moved: the rectangles stay, the world follows
  EXPECT_EQ(strip->rect(), (Rect{-290, -30, 580, 30}));
  ExpectVec(icon->GetWorldCorners()[2], {390, 230, 0});

  // A new pivot puts the panel's corner, not its centre, 10 in from the root's: the panel and
  // everything on it shift by 10.
  panel->SetPivot({0, 0});
  // The anchored position stays zero but now refers to the panel's lower-left corner, which moves
  // from (-290, -190) to (-300, -200) inside the root. That takes 10 off both coordinates: 390 to
  // 380 and 230 to 220.
  ExpectVec(icon->GetWorldCorners()[2], {380, 220, 0});
  EXPECT_EQ(strip->rect(), (Rect{-290, -30, 580, 30}));

  // Under a plain transform the parent's rectangle is empty; once it becomes a rectangle the
  // children read against it.
  auto* plain = GameObject::Create("Plain", root);
  auto* fill = Make("Fill", plain->transform());
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  fill->SetSizeDelta({0, 0});
  EXPECT_EQ(fill->rect().width, 0);
  // The fill is not touched after this. Its parent's transform is exchanged beneath it, and it
  // must read its rect from the new one.
  auto* grown = plain->AddComponent<RectTransform>();
  grown->SetSizeDelta({80, 40});
  EXPECT_EQ(fill->rect(), (Rect{-40, -20, 80, 40}));

  fill->SetParent(panel, false);  // re-parented: read against the new parent at once
  // The rect depends on the panel's size of 580 by 380 and on the fill's own central pivot, so the
  // panel's pivot at its corner does not show here.
  EXPECT_EQ(fill->rect(), (Rect{-290, -190, 580, 380}));
}

TEST_F(RectTransformTest, ASetterGivenTheValueItHoldsChangesNothingTheParentsLayoutReads) {
  auto* root = Make("Root");
  root->SetSizeDelta({400, 200});
  auto* child = Make("Child", root);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 0});
  child->SetPivot({0, 0});
  child->SetAnchoredPosition({5, 5});
  child->SetSizeDelta({-10, 30});
  // A row first writes back what the getter returns, then a different value. Changes stay in place
  // for the rows after, so the second value of a new row must differ from what the child holds at
  // that point.
  struct Case {
    const char* what;
    std::function<void()> same, changed;
  } cases[] = {
      {"anchorMin", [&] { child->SetAnchorMin(child->anchorMin()); }, [&] { child->SetAnchorMin({0.1f, 0}); }},
      {"anchorMax", [&] { child->SetAnchorMax(child->anchorMax()); }, [&] { child->SetAnchorMax({0.9f, 0}); }},
      {"pivot", [&] { child->SetPivot(child->pivot()); }, [&] { child->SetPivot({0.5f, 0}); }},
      {"anchoredPosition", [&] { child->SetAnchoredPosition(child->anchoredPosition()); },
       [&] { child->SetAnchoredPosition({7, 5}); }},
      {"sizeDelta", [&] { child->SetSizeDelta(child->sizeDelta()); }, [&] { child->SetSizeDelta({-10, 40}); }},
      {"offsetMin", [&] { child->SetOffsetMin(child->offsetMin()); }, [&] { child->SetOffsetMin({1, 1}); }},
      {"offsetMax", [&] { child->SetOffsetMax(child->offsetMax()); }, [&] { child->SetOffsetMax({-1, 50}); }},
      {"size along an axis",
       [&] { child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, child->rect().height); },
       [&] { child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 12); }},
      {"local position", [&] { child->SetLocalPosition(child->localPosition()); },
       [&] { child->SetLocalPosition(child->localPosition() + Vec3{1, 0, 0}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rect rect = child->rect();
    const Vec3 local = child->localPosition();
    // The counter sits on the parent and must stand still for a write without effect, or a layout
    // watching it would run for nothing. For a real change it need only grow, by whatever amount.
    const auto version = root->childrenVersion();
    c.same();
    EXPECT_EQ(root->childrenVersion(), version) << "nothing for a layout to redo";
    EXPECT_EQ(child->rect(), rect);
    EXPECT_EQ(child->localPosition(), local);
    c.changed();
    EXPECT_GT(root->childrenVersion(), version) << "a real change is seen";
  }
}

}  // namespace
