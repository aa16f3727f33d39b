/*
 * Turns marked-up label text into runs in one pass from left to right. ParseRichText collects
 * plain characters in a pending string and, at a possible tag, flushes them as a run before
 * ApplyTag changes the shared Style or adds a sprite run. That order gives text the look in force
 * before the tag and keeps sprites in their place. When ApplyTag refuses a tag, it has added no
 * run, so the flush can be undone and the characters stay as text.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

// Returns 0 to 15 for a digit in either case, as 'F' becomes 'f' and then 5 + 10 = 15; -1 marks
// any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Strips one pair of matching quotes; a lone or mismatched quote stays, so a number or colour that
// carries it is refused later.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Colours, sizes and fonts are stacks, so a closing tag brings back the enclosing value; bold and
// italic are plain flags, which one closing tag clears however often they were opened.
struct Style {
  bool bold = false;
  bool italic = false;
  std::vector<Color> colors;
  std::vector<int> sizes;
  std::vector<std::string> fonts;

  // An empty run drawn in the style's current look.
  RichTextRun Run() const {
    RichTextRun run;
    run.bold = bold;
    run.italic = italic;
    if (!colors.empty()) run.color = colors.back();
    if (!sizes.empty()) run.size = sizes.back();
    if (!fonts.empty()) run.font = fonts.back();
    return run;
  }
};

// Applies one tag (the text between '<' and '>') to the style; false when it is not a tag we
// know, so the caller keeps it as text.
bool ApplyTag(std::string_view tag, Style& style, std::vector<RichTextRun>& runs) {
  if (tag == "b" || tag == "/b") {
    style.bold = tag == "b";
    return true;
  }
  if (tag == "i" || tag == "/i") {
    style.italic = tag == "i";
    return true;
  }
  // A closing tag with nothing open still counts as a tag: it vanishes from the text and changes
  // nothing.
  if (tag == "/color") {
    if (!style.colors.empty()) style.colors.pop_back();
    return true;
  }
  if (tag == "/size") {
    if (!style.sizes.empty()) style.sizes.pop_back();
    return true;
  }
  if (tag == "/font") {
    if (!style.fonts.empty()) style.fonts.pop_back();
    return true;
  }
  if (tag.starts_with("font=")) {
    std::string_view name = Unquote(tag.substr(5));
    if (name.empty()) return false;
    style.fonts.emplace_back(name);
    return true;
  }
  if (tag.starts_with("color=")) {
    auto c = ParseTagColor(Unquote(tag.substr(6)));
    if (!c) return false;
    style.colors.push_back(*c);
    return true;
  }
  if (tag.starts_with("size=")) {
    std::string_view v = Unquote(tag.substr(5));
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be a number, so "12px" is refused because reading stops at 'p'. Zero is
    // refused too, as a run's size 0 means the label's own size.
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0) return false;
    style.sizes.push_back(n);
    return true;
  }
  if (tag.starts_with("sprite=")) {
    std::string_view v = Unquote(tag.substr(7));
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Glyph 0 is valid here, since -1 is the value for no glyph.
    if (ec != std::errc() || end != v.data() + v.size() || n < 0) return false;
    RichTextRun run = style.Run();
    run.glyph = n;
    runs.push_back(std::move(run));
    return true;
  }
  if (tag.starts_with("sprite ")) {
    std::string_view rest = tag.substr(7);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (!rest.starts_with("name=")) return false;
    std::string_view name = Unquote(rest.substr(5));
    if (name.empty()) return false;
    RichTextRun run = style.Run();
    run.sprite = std::string(name);
    runs.push_back(std::move(run));
    return true;
  }
  return false;
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view v) {
  struct Named {
    const char* name;
    Color color;
  };
  static const Named kNames[] = {
      {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},        {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},    {"blue", {0, 0, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}},  {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}},
  };
  if (v.empty()) return std::nullopt;
  if (v.front() != '#') {
    for (const auto& n : kNames)
      if (v == n.name) return n.color;
    return std::nullopt;
  }
  v.remove_prefix(1);
  std::vector<int> digits;
  for (char c : v) {
    int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    digits.push_back(d);
  }
  // A short digit is doubled by the factor 17: "#f80" gives 255, 136 and 0, just as "#ff8800" does
  // through 15 * 16 + 15, 8 * 16 + 8 and 0.
  auto channel = [&](std::size_t i, bool shortForm) {
    int value = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
    return static_cast<float>(value) / 255.0f;
  };
  if (digits.size() == 3 || digits.size() == 4) {
    bool alpha = digits.size() == 4;
    return Color{channel(0, true), channel(1, true), channel(2, true), alpha ? channel(3, true) : 1.0f};
  }
  if (digits.size() == 6 || digits.size() == 8) {
    bool alpha = digits.size() == 8;
    return Color{channel(0, false), channel(1, false), channel(2, false), alpha ? channel(3, false) : 1.0f};
  }
  // Other digit counts, such as five or a bare '#', give no colour, and the tag then stays as
  // text.
  return std::nullopt;
}

std::vector<RichTextRun> ParseRichText(std::string_view text) {
  std::vector<RichTextRun> runs;
  Style style;
  std::string pending;
  // Ends the current stretch of text as a run; with nothing pending it adds none, so adjacent tags
  // leave no empty runs.
  auto flush = [&] {
    if (pending.empty()) return;
    RichTextRun run = style.Run();
    run.text = std::move(pending);
    runs.push_back(std::move(run));
    pending.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      auto close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        Style before = style;
        std::size_t runsBefore = runs.size();
        flush();
        if (ApplyTag(tag, style, runs)) {
          i = close + 1;
          continue;
        }
        // Not a tag after all: put the flushed text back and keep the '<' as text.
        style = before;
        if (runs.size() > runsBefore) {
          pending = std::move(runs.back().text);
          runs.pop_back();
        }
      }
    }
    // A refused '<' is kept alone and scanning goes on right after it, so a real tag inside is
    // still found: "a<b<i>c" gives "a<b" and then an italic "c".
    pending += text[i];
    ++i;
  }
  flush();
  return runs;
}

}  // namespace engine
