/*
 * Estimates a label's size from character and line counts alone, without glyph data. Both
 * measurements start from MeasuredText, so they agree on which tags are left out.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

bool IsTag(std::string_view inner) {
  if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
  // Cuts off a value: "color=red" gives "color". Without '=' find returns npos and substr keeps
  // the whole name.
  std::string_view name = inner.substr(0, inner.find('='));
  return name == "b" || name == "i" || name == "color" || name == "size" || name == "font" || name == "material" ||
         name == "quad";
}

// Code points, not bytes, so that accented texts measure as they read.
std::size_t Utf8Length(std::string_view s) {
  // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte "é" counts once.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string Text::StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    // An unclosed '<' or an unknown tag lands here and stays as ordinary text.
    out.push_back(text[i++]);
  }
  return out;
}

std::string Text::MeasuredText() const { return richText_ ? StripRichText(text_) : text_; }

float Text::preferredWidth() const {
  std::string s = MeasuredText();
  std::size_t widest = 0;
  std::string_view rest(s);
  while (true) {
    std::size_t nl = rest.find('\n');
    widest = std::max(widest, Utf8Length(rest.substr(0, nl)));
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  // "Hi\nHello" at font size 14 gives 5 * 0.5 * 14 = 35.
  return static_cast<float>(widest) * kAdvance * static_cast<float>(fontSize_);
}

float Text::preferredHeight() const {
  std::string s = MeasuredText();
  // Empty text still counts as one line, and a trailing newline adds another.
  auto lines = 1 + std::count(s.begin(), s.end(), '\n');
  return static_cast<float>(lines) * kLineHeight * static_cast<float>(fontSize_) * lineSpacing_;
}

}  // namespace engine
