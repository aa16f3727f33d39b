#pragma once
// Text: a label. The string is kept exactly as written, rich-text tags included; the tags are
// only left out when the text is measured. Sizes come from a simple font metric: every
// character advances half the font size and a line is 1.15 font sizes high (times the line
// spacing), which is close enough for layout in headless runs.
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

class Text : public Graphic {
 public:
  static constexpr float kAdvance = 0.5f;     // of the font size, per character
  static constexpr float kLineHeight = 1.15f;  // of the font size, per line

  const std::string& text() const { return text_; }
  void SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    PreferredSizeChanged();
  }
  const std::string& font() const { return font_; }
  void SetFont(std::string f) { font_ = std::move(f); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s) {
    s = s > 0 ? s : 1;
    if (s == fontSize_) return;
    fontSize_ = s;
    PreferredSizeChanged();
  }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    PreferredSizeChanged();
  }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    PreferredSizeChanged();
  }
  // Best fit: a label too long for its rectangle at its font size is set smaller, down to this
  // size, until its lines fit (0: never). The drawing decides; the font metric below does not.
  int bestFitMinSize() const { return bestFitMinSize_; }
  void SetBestFit(int minSize) { bestFitMinSize_ = minSize > 0 ? minSize : 0; }
  // An outline drawn around every glyph (width in canvas units; none while 0 or clear), and a
  // shadow drawn under the text at an offset (canvas units, y up; none while clear).
  Color outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutline(Color c, float width) {
    outlineColor_ = c;
    outlineWidth_ = width > 0 ? width : 0;
  }
  bool hasOutline() const { return outlineWidth_ > 0 && outlineColor_.a > 0; }
  Color shadowColor() const { return shadowColor_; }
  Vec2 shadowOffset() const { return shadowOffset_; }
  void SetShadow(Color c, Vec2 offset) {
    shadowColor_ = c;
    shadowOffset_ = offset;
  }

  // The pictures of the <sprite=n> glyphs; glyph 0 is the sheet's first picture. A glyph the
  // sheet has no picture for draws nothing.
  const SpritePtr& spriteSheet() const { return spriteSheet_; }
  void SetSpriteSheet(SpritePtr sheet) { spriteSheet_ = std::move(sheet); }

  // The widest line and the height of all lines, by the font metric above.
  float preferredWidth() const override;
  float preferredHeight() const override;

  // The text without its rich-text tags (<b>, <i>, <color=...>, <size=...> and their ends).
  static std::string StripRichText(std::string_view text);

 private:
  std::string MeasuredText() const;

  std::string text_;
  std::string font_ = "DejaVuSans";
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  float lineSpacing_ = 1;
  int bestFitMinSize_ = 0;
  Color outlineColor_ = Color::Clear();
  float outlineWidth_ = 0;
  Color shadowColor_ = Color::Clear();
  Vec2 shadowOffset_{0, 0};
  SpritePtr spriteSheet_;
};

}  // namespace engine
