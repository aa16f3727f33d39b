/*
 * Checks UI components one at a time: how canvas groups combine down a hierarchy, how an image
 * fills and sizes itself, how text is measured, and what makes a graphic answer a raycast. Results
 * are read straight after the setters and no test steps a frame, so these values must not depend
 * on a per-frame update.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

class GraphicTest : public ::testing::Test {
 protected:
  TestEngine e;
  // Adding a RectTransform replaces the object's plain transform, so go->transform() is the
  // rectangle afterwards. The static_casts in the raycast test rely on that.
  GameObject* Ui(const char* name, Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go;
  }
};

TEST_F(GraphicTest, CanvasGroupsMultiplyUntilOneIgnoresItsParents) {
  auto* screen = GameObject::Create("Screen");
  auto* outer = screen->AddComponent<CanvasGroup>();
  auto* panel = GameObject::Create("Panel", screen->transform());
  auto* inner = panel->AddComponent<CanvasGroup>();
  auto* leaf = GameObject::Create("Leaf", panel->transform());
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  // Alpha multiplies up the ancestors, 0.5 * 0.5 = 0.25, whereas a single group that refuses
  // interaction is enough to refuse it for the leaf.
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf), 0.25f);
  outer->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
  // Inner itself still counts, but the walk ends there, so outer's alpha and its refusal no longer
  // reach the leaf.
  inner->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(leaf), 0.5f);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
  inner->SetBlocksRaycasts(false);
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(leaf));
  inner->SetEnabled(false);  // a disabled group counts for nothing
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf));
  // With inner disabled its ignore flag is void as well, which puts the leaf back under outer,
  // still not interactable.
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
  outer->SetAlpha(7);
  EXPECT_EQ(outer->alpha(), 1);
}

TEST_F(GraphicTest, ImageFillIsClampedAndNativeSizeFollowsTheSprite) {
  auto* canvas = Ui("Canvas", nullptr);
  canvas->AddComponent<Canvas>();
  auto* image = Ui("Bar", canvas->transform())->AddComponent<Image>();
  for (auto [in, want] : {std::pair{-0.5f, 0.0f}, {0.4f, 0.4f}, {1.5f, 1.0f}}) {
    image->SetFillAmount(in);
    EXPECT_EQ(image->fillAmount(), want);
  }
  image->SetNativeSize();  // no sprite: nothing to follow
  EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vec2{100, 100}));
  auto sprite = std::make_shared<Sprite>();
  sprite->key = "bar_fill";
  sprite->width = 320;
  sprite->height = 48;
  image->SetSprite(sprite);
  // This pulls the anchors apart, where sizeDelta is no longer the size itself. The checks
  // therefore read the rect, which has to come out at the sprite's 320 by 48.
  image->rectTransform()->SetAnchorMax({1, 1});
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().width, 320);
  EXPECT_EQ(image->rectTransform()->rect().height, 48);
}

TEST_F(GraphicTest, TextKeepsItsTagsAndMeasuresWithoutThem) {
  auto* text = Ui("Label", nullptr)->AddComponent<Text>();
  text->SetText("<color=#FFD700>12</color> <b>coins</b>\nnext <size=40>x</size>");
  text->SetFontSize(20);
  EXPECT_EQ(text->text(), "<color=#FFD700>12</color> <b>coins</b>\nnext <size=40>x</size>");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 8 * 10.0f);  // "12 coins" is the wider line
  EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 23.0f);
  text->SetSupportRichText(false);
  EXPECT_GT(text->preferredWidth(), 8 * 10.0f);
  // A lone angle bracket and a tag that is not known are ordinary text and must survive the
  // stripping.
  EXPECT_EQ(Text::StripRichText("a < b <i>and</i> <unknown>"), "a < b and <unknown>");
  text->SetText("Zażółć");
  text->SetSupportRichText(true);
  // In UTF-8 these 6 characters take 10 bytes, so counting bytes would give 100 instead of 60.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 6 * 10.0f) << "characters, not bytes";
}

TEST_F(GraphicTest, RaycastHonoursTargetsGroupsAndMasks) {
  auto* canvasGo = Ui("Canvas", nullptr);
  canvasGo->AddComponent<Canvas>();
  auto* maskGo = Ui("Viewport", canvasGo->transform());
  maskGo->AddComponent<Image>();
  maskGo->AddComponent<Mask>();
  auto* viewport = static_cast<RectTransform*>(maskGo->transform());
  viewport->SetSizeDelta({200, 200});
  auto* itemGo = Ui("Item", viewport);
  auto* item = itemGo->AddComponent<Image>();
  static_cast<RectTransform*>(itemGo->transform())->SetSizeDelta({400, 100});
  Vec2 centre{540, 960};
  // Around the centre the mask spans 440 to 640 by 860 to 1060 and the item 340 to 740 by 910 to
  // 1010. The point 150 to the right, x = 690, is in the item but past the mask; (630, 1000) is in
  // both; (630, 1020) is in the mask but above the item.
  EXPECT_TRUE(item->Raycast(centre));
  EXPECT_FALSE(item->Raycast(centre + Vec2{150, 0})) << "outside the mask";
  EXPECT_TRUE(item->Raycast(centre + Vec2{90, 40}));
  EXPECT_FALSE(item->Raycast(centre + Vec2{90, 60})) << "outside the item";
  item->SetColor(Color::Clear());
  EXPECT_TRUE(item->Raycast(centre)) << "alpha does not matter";
  auto* group = maskGo->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_FALSE(item->Raycast(centre));
  // Each switch is put back before the next is tried, so a miss has one cause at a time.
  group->SetBlocksRaycasts(true);
  item->SetRaycastTarget(false);
  EXPECT_FALSE(item->Raycast(centre));
  item->SetRaycastTarget(true);
  itemGo->SetActive(false);
  EXPECT_FALSE(item->Raycast(centre));
}

}  // namespace
