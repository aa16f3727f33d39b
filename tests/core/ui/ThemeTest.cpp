// The theme's own promise: whatever role a text plays, the style it gets reads against the
// surface it is meant for, so a palette change that makes a label illegible fails here first.
#include "core/ui/Theme.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

using Theme::Surface;
using Theme::TextRole;

// What each surface looks like at its brightest and darkest: a style must read on all of them.
std::vector<engine::Color> Backdrops(Surface surface) {
  switch (surface) {
    case Surface::Light: return {Theme::Colors::Panel, Theme::Colors::ButtonNeutral, Theme::Colors::TileEmpty};
    case Surface::Dark:
      return {Theme::Blend(Theme::Colors::MergeBackground, Theme::Colors::PanelDark),
              Theme::Blend(engine::Color::White(), Theme::Colors::PanelDark), Theme::Colors::LoadingBackground};
    case Surface::Picture: return {};
  }
  return {};
}

TEST(ThemeTest, EveryTextStyleReadsOnTheSurfaceItIsMeantFor) {
  for (TextRole role : {TextRole::Title, TextRole::Heading, TextRole::Body, TextRole::Counter, TextRole::Small,
                        TextRole::ButtonLabel}) {
    for (Surface surface : {Surface::Light, Surface::Dark, Surface::Picture}) {
      const Theme::TextStyle s = Theme::TextStyleFor(role, surface);
      SCOPED_TRACE(testing::Message() << "role " << static_cast<int>(role) << " surface " << static_cast<int>(surface));
      EXPECT_TRUE(s.font == Theme::kHeadingFont || s.font == Theme::kDisplayFont) << s.font;
      EXPECT_GE(s.size, Theme::Sizes::Small);
      for (engine::Color back : Backdrops(surface))
        EXPECT_GE(Theme::ContrastRatio(s.color, back), Theme::kMinContrast);
      if (surface == Surface::Picture) {
        // Nothing behind is known: the outline is what the glyphs stand out from.
        EXPECT_GT(s.outlineWidth, 0);
        EXPECT_GE(Theme::ContrastRatio(s.color, s.outline), Theme::kMinContrast);
      }
    }
  }
}

TEST(ThemeTest, ContrastFollowsTheStandardFormula) {
  struct Case {
    engine::Color a, b;
    float ratio;
  } cases[] = {
      {engine::Color::Black(), engine::Color::White(), 21.0f},
      {engine::Color::White(), engine::Color::White(), 1.0f},
      {{0.4627f, 0.4627f, 0.4627f, 1}, engine::Color::White(), 4.54f},  // #767676, the classic 4.5 grey
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Theme::ContrastRatio(c.a, c.b), c.ratio, 0.02f);
    EXPECT_NEAR(Theme::ContrastRatio(c.b, c.a), c.ratio, 0.02f);
  }
}

TEST(ThemeTest, ButtonLabelsPickTheirColourFromTheFace) {
  testsupport::TestEngine t;
  for (Theme::ButtonKind kind : {Theme::ButtonKind::Primary, Theme::ButtonKind::Secondary, Theme::ButtonKind::Feature,
                                 Theme::ButtonKind::Danger, Theme::ButtonKind::Neutral}) {
    auto* go = engine::GameObject::Create("Button");
    go->AddComponent<engine::RectTransform>();
    auto* button = go->AddComponent<engine::Button>();
    Theme::StyleButton(button, kind);
    engine::Text* label = Theme::ButtonLabel(button, "Play");
    ASSERT_NE(label, nullptr);
    const engine::Color face = go->GetComponent<engine::Image>()->color();
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(button->targetGraphic(), go->GetComponent<engine::Image>());
    // Either the label reads on the face itself, or it carries an outline that it reads against.
    const bool readsOnFace = Theme::ContrastRatio(label->color(), face) >= Theme::kMinContrast;
    const bool outlined = label->hasOutline() && Theme::ContrastRatio(label->color(), label->outlineColor()) >= Theme::kMinContrast;
    EXPECT_TRUE(readsOnFace || outlined);
    EXPECT_EQ(label->text(), "Play");
  }
}

}  // namespace
