// The theme's legibility check on small scenes: it must catch the counters the game used to
// draw (white numbers on white boxes, blank buttons) and pass the themed ones.
#include "engine/render/LegibilityCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testsupport::UiFixture;

namespace {

// Builds small scenes of counters, buttons and covering images, runs the legibility check over
// their draw list and looks at the findings. A test changes the scene or the shared options and
// checks again, so one scene can serve for both a failing and a passing look. Where a picture's
// colours matter, the test sets a texel callback in the options that supplies them, and no image
// file is needed.
class LegibilityCheckTest : public ::testing::Test, public UiFixture {
 protected:
  LegibilityOptions options;
  LegibilityCheckTest() {
    // The limits come from the theme, so a new minimum contrast there also applies to the verdicts
    // expected here.
    options.minContrast = Theme::kMinContrast;
    options.clear = Theme::Colors::WindowClear;
  }

  // Builds a new list on each call, so a change to the scene counts at once. The failure messages
  // can call it a second time because nothing changes in between.
  std::vector<LegibilityFinding> Check() {
    DrawList list;
    list.Build(*e);
    return CheckLegibility(*e, list, options);
  }

  // Carries names but no pixels. Its colour at a point is whatever options.texel answers, if a
  // test sets that.
  static SpritePtr Picture(const char* file) {
    auto s = std::make_shared<Sprite>();
    s->key = file;
    s->file = file;
    return s;
  }

  // A counter: a box with a button and a number across it.
  GameObject* Counter(const char* name, Color box, Color number) {
    auto* go = Box(name, canvasObject->transform(), 100, 100, 260, 96);
    go->GetComponent<Image>()->SetColor(box);
    go->AddComponent<Button>();
    auto* count = Box("Count", go->transform(), 0, 0, 260, 96);
    // Box gives the child an Image as large as the counter. Left on, it would lie between the
    // counter's colour and the number, and hide the colour under test.
    count->GetComponent<Image>()->SetEnabled(false);
    auto* text = count->AddComponent<Text>();
    text->SetText("100");
    text->SetFontSize(40);
    text->SetColor(number);
    text->SetAlignment(TextAnchor::MiddleCenter);
    return go;
  }
};

TEST_F(LegibilityCheckTest, WhiteNumbersOnWhiteCountersFailAndThemedCountersPass) {
  GameObject* themed = Counter("Energy", Color::White(), Color::White());
  auto findings = Check();
  // Exactly one: the number is hard to read, but it still counts as the button's label, so the
  // button is not reported as blank as well.
  ASSERT_EQ(findings.size(), 1u) << Describe(findings);
  EXPECT_NE(findings[0].object.find("Energy/Count"), std::string::npos);
  EXPECT_NE(findings[0].problem.find("\"100\""), std::string::npos) << findings[0].problem;
  // Two equal colours have the lowest contrast there is, 1.00:1.
  EXPECT_NE(findings[0].problem.find("1.00:1"), std::string::npos) << findings[0].problem;

  // Only the box is repainted; the number stays white.
  themed->GetComponent<Image>()->SetColor(Theme::Colors::PanelDark);
  EXPECT_TRUE(Check().empty()) << Describe(Check());
}

TEST_F(LegibilityCheckTest, WhatIsBehindALabelDecidesUnlessItCarriesAnOutline) {
  struct Case {
    const char* what;
    Color box, number;
    bool outline;
    float groupAlpha;
    bool legible;
  } cases[] = {
      {"dark on cream", Theme::Colors::Panel, Theme::Colors::TextOnLight, false, 1, true},
      {"light on cream", Theme::Colors::Panel, Theme::Colors::TextOnDark, false, 1, false},
      {"light on cream, outlined", Theme::Colors::Panel, Theme::Colors::TextOnDark, true, 1, true},
      {"a faint number", Theme::Colors::PanelDark, {1, 1, 1, 0.25f}, false, 1, false},
      {"mid-fade: the settled look counts", Theme::Colors::Panel, Theme::Colors::TextOnLight, false, 0.3f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* go = Counter("Counter", c.box, c.number);
    if (c.outline) go->GetComponentInChildren<Text>()->SetOutline(Theme::Colors::Outline, 4);
    // A group's fade is left out of the verdict, while the number's own alpha is not: dark on
    // cream passes in a group at 0.3, but a white number at 0.25 fails in a group at 1.
    go->AddComponent<CanvasGroup>()->SetAlpha(c.groupAlpha);
    EXPECT_EQ(Check().empty(), c.legible) << Describe(Check());
    Object::Destroy(go);
    // Destroy only queues the object; the step removes it. Otherwise the old counter would still
    // stand in the same place and add its findings to the next row.
    e.Step();
  }
}

TEST_F(LegibilityCheckTest, APictureBehindATextIsReadWhereTheLettersAre) {
  // A pale tint, but the picture itself is dark where the number sits.
  auto* go = Counter("Gems", Color::White(), Color::White());
  go->GetComponent<Image>()->SetSprite(Picture("dark.png"));
  // Gives the same dark colour at every point. The box's tint is white and would fail the white
  // number, so a pass shows that the picture's colour was used.
  options.texel = [](const Sprite&, float, float) -> std::optional<Color> { return Color{0.1f, 0.1f, 0.2f, 1}; };
  EXPECT_TRUE(Check().empty()) << Describe(Check());
  // The scene is untouched and only the picture's colour turns pale, which is enough to bring the
  // finding back.
  options.texel = [](const Sprite&, float, float) -> std::optional<Color> { return Color{0.95f, 0.95f, 0.95f, 1}; };
  EXPECT_EQ(Check().size(), 1u);
}

// A screen opened over another hides that one's texts: they are not read, unless what lies
// over them lets them through (a shade, a picture's clear part).
TEST_F(LegibilityCheckTest, TextsUnderAnOpaqueScreenAreNotReadButTextsUnderAShadeAre) {
  // White on white, so it yields a finding whenever it is read; the number of findings then tells
  // whether the screen above hid it.
  Counter("Hidden", Color::White(), Color::White());
  // Made after the counter, so it paints over it, and it is far larger than the counter's 260 x
  // 96.
  auto* screen = Box("Screen", canvasObject->transform(), 0, 0, 1000, 1000);
  struct Case {
    const char* what;
    Color color;
    SpritePtr sprite;
    std::optional<Color> texel;
    bool read;
  } cases[] = {
      {"an opaque screen", Theme::Colors::Panel, nullptr, std::nullopt, false},
      {"an opaque picture", Color::White(), Picture("meadow.png"), Color{0.3f, 0.6f, 0.3f, 1}, false},
      {"a shade", Theme::Colors::Shade, nullptr, std::nullopt, true},
      {"a picture's clear part", Color::White(), Picture("ring.png"), Color{1, 1, 1, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen->GetComponent<Image>()->SetColor(c.color);
    screen->GetComponent<Image>()->SetSprite(c.sprite);
    // Holds the row by reference, which works because the table outlives the loop and each row
    // sets its own callback before checking.
    options.texel = [&c](const Sprite&, float, float) { return c.texel; };
    EXPECT_EQ(Check().size(), c.read ? 1u : 0u) << Describe(Check());
  }
}

TEST_F(LegibilityCheckTest, EveryVisibleButtonShowsAnIconOrALabel) {
  auto* blank = Box("Blank", canvasObject->transform(), 0, 0, 150, 150);
  blank->AddComponent<Button>();
  auto* framed = Box("FramedOnly", canvasObject->transform(), 200, 0, 150, 150);
  auto* framedButton = framed->AddComponent<Button>();
  Theme::StyleButton(framedButton, Theme::ButtonKind::Primary);
  framed->GetComponent<Image>()->SetSprite(Picture("button.png"));
  // A sliced picture counts as the button's frame, not as an icon, so this button is still
  // reported.
  framed->GetComponent<Image>()->SetType(Image::Type::Sliced);
  auto* hidden = Box("Hidden", canvasObject->transform(), 400, 0, 150, 150);
  hidden->AddComponent<Button>();
  // Fully transparent, so not a visible button: it stays blank to the end of the test and is never
  // reported. A partly faded group would not excuse it from the check in the same way.
  hidden->AddComponent<CanvasGroup>()->SetAlpha(0);
  auto findings = Check();
  ASSERT_EQ(findings.size(), 2u) << Describe(findings);
  // The findings come in the order the buttons were made.
  EXPECT_EQ(findings[0].object, "Canvas/Blank");
  EXPECT_EQ(findings[1].object, "Canvas/FramedOnly");
  EXPECT_NE(findings[0].problem.find("neither an icon nor a label"), std::string::npos);

  auto* icon = Box("Icon", blank->transform(), 20, 20, 110, 110);
  // A plain picture on a child is enough to serve as the icon; the button's own Image remains
  // bare.
  icon->GetComponent<Image>()->SetSprite(Picture("shop.png"));
  auto* label = Box("Label", framed->transform(), 0, 0, 150, 150);
  // Off, or the child's own Image would cover the frame behind the word.
  label->GetComponent<Image>()->SetEnabled(false);
  auto* text = label->AddComponent<Text>();
  text->SetText("Play");
  text->SetAlignment(TextAnchor::MiddleCenter);
  Theme::StyleText(text, Theme::TextRole::ButtonLabel, Theme::Surface::Picture);
  EXPECT_TRUE(Check().empty()) << Describe(Check());
}

}  // namespace
