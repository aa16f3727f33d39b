// The fingerprint the window compares to decide whether a frame is worth presenting: the same
// picture gives the same one, anything that paints differently another.
#include "engine/render/FrameSignature.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testsupport::UiFixture;

namespace {

// Turns a small scene into a draw list and the list into one number, then checks whether that
// number moves when the scene does. Both tests walk a table of changes over a single scene, taking
// the number before and after each row's step. Changes are never undone between rows, so a row
// starts from what the earlier ones left and the order of the tables matters. The second test also
// hands over a callback that says which pictures are opaque.
class FrameSignatureTest : public ::testing::Test, public UiFixture {
 protected:
  std::uint64_t Signature(int width = 1080, int height = 1920) {
    DrawList list;
    list.Build(*e);
    return FrameSignature(list, width, height);
  }
};

TEST_F(FrameSignatureTest, OnlyWhatPaintsDifferentlyChangesTheSignature) {
  auto* box = Box("Box", canvasObject->transform(), 10, 10, 100, 50);
  auto* image = box->GetComponent<Image>();
  auto* labelObject = Box("Label", canvasObject->transform(), 10, 100, 300, 50);
  // Box gives its object an Image; with that off, the text is all this object paints.
  labelObject->GetComponent<Image>()->SetEnabled(false);
  auto* label = labelObject->AddComponent<Text>();
  label->SetText("12:00");
  auto* hidden = Box("Hidden", canvasObject->transform(), 500, 500, 10, 10);
  // Inactive until the last row, so the green set in the second row must not show before then.
  hidden->SetActive(false);
  auto sprite = std::make_shared<Sprite>();
  sprite->file = "a.png";

  struct Case {
    const char* what;
    std::function<void()> change;
    bool paintsDifferently;
  } cases[] = {
      {"nothing", [] {}, false},
      {"a hidden object changed", [&] { hidden->GetComponent<Image>()->SetColor({0, 1, 0, 1}); }, false},
      {"a text set to what it reads", [&] { label->SetText("12:00"); }, false},
      {"a countdown ticked", [&] { label->SetText("11:59"); }, true},
      {"a box moved", [&] { box->transform()->asRect()->SetAnchoredPosition({11, 10}); }, true},
      {"a colour changed", [&] { image->SetColor({1, 0, 0, 1}); }, true},
      {"a bar filled", [&] {
         // Type and amount change in one row, so it proves that the pair counts, not which of the
         // two did.
         image->SetType(Image::Type::Filled);
         image->SetFillAmount(0.5f);
       }, true},
      {"a picture set", [&] { image->SetSprite(sprite); }, true},
      {"a group faded", [&] { box->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }, true},
      {"a text's size", [&] { label->SetFontSize(20); }, true},
      {"an object shown", [&] { hidden->SetActive(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = Signature();
    c.change();
    EXPECT_EQ(Signature() != before, c.paintsDifferently);
  }
  // The scene and the engine stay as they are; only the size passed in differs, so it must be part
  // of the number by itself.
  EXPECT_NE(Signature(1080, 1920), Signature(1920, 1080)) << "a resized window paints anew";
}

TEST_F(FrameSignatureTest, WhatAnOpaqueFullScreenImageCoversDoesNotCount) {
  auto* behind = Box("Behind", canvasObject->transform(), 10, 10, 100, 50)->GetComponent<Image>();
  // Siblings paint in the order they are made: this one lies over Behind and under Front.
  auto* cover = Box("Cover", canvasObject->transform(), 0, 0, 1080, 1920)->GetComponent<Image>();
  auto* front = Box("Front", canvasObject->transform(), 10, 10, 100, 50)->GetComponent<Image>();
  auto solid = std::make_shared<Sprite>();
  solid->file = "solid.png";
  auto holes = std::make_shared<Sprite>();
  holes->file = "holes.png";
  // Answers from the file name, so no picture has to be loaded. Rows without a sprite have nothing
  // to pass to it.
  const SpriteOpacity opaque = [](const Sprite& s) { return s.file == "solid.png"; };
  auto signature = [&] {
    DrawList list;
    list.Build(*e);
    return FrameSignature(list, 1080, 1920, opaque);
  };
  struct Case {
    const char* what;
    std::function<void()> setCover;
    bool behindCounts;
  } cases[] = {
      {"a flat colour", [&] { cover->SetSprite(nullptr); }, false},
      {"an opaque picture", [&] { cover->SetSprite(solid); }, false},
      {"a picture with holes", [&] { cover->SetSprite(holes); }, true},
      {"see-through", [&] {
         // Drops the picture with holes from the row before, leaving the alpha of 0.9 as the only
         // reason Behind shows through.
         cover->SetSprite(nullptr);
         cover->SetColor({1, 1, 1, 0.9f});
       }, true},
      {"not the whole screen", [&] {
         // Brings back the full alpha, so only the height, 1900 of 1920, leaves part of the screen
         // uncovered.
         cover->SetColor(Color::White());
         cover->transform()->asRect()->SetSizeDelta({1080, 1900});
       }, true},
  };
  // Kept outside the loop so each row moves Behind to a new place: 11, 12, up to 15. Starting
  // again at 10 would move nothing from the second row on.
  float x = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setCover();
    const std::uint64_t before = signature();
    behind->transform()->asRect()->SetAnchoredPosition({x += 1, 10});
    EXPECT_EQ(signature() != before, c.behindCounts);
    // Where Behind is covered, the number still equals the earlier one here, so this move alone
    // must change it.
    front->transform()->asRect()->SetAnchoredPosition({x, 10});
    EXPECT_NE(signature(), before) << "what lies over the cover always counts";
  }
}

}  // namespace
