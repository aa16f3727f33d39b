#pragma once
// Rich-text tags as labels write them: <b>, <i>, <color=#rrggbb[aa]> (or a colour name),
// <size=n>, <font="name">, their closing tags, inline sprites <sprite name=x> and glyphs of the
// label's sprite sheet <sprite=n>. A label is broken into runs
// of text that share one style; the renderer draws the runs, measuring is done elsewhere.
// Anything that is not a well-formed known tag stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichTextRun {
  std::string text;    // empty for a sprite
  std::string sprite;  // the sprite's name, for an inline sprite
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;  // none: the label's own colour
  int size = 0;                // font size; 0: the label's own size
  std::string font;            // font name; empty: the label's own font
  int glyph = -1;              // the glyph of the label's sprite sheet, for <sprite=n>
};

// Splits `text` into styled runs. Newlines stay inside the runs' text.
std::vector<RichTextRun> ParseRichText(std::string_view text);

// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a common colour name; none when it is neither.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
