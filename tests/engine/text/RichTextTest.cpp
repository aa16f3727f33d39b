/*
 * Checks how tagged text is split into runs, each carrying the style in force where it was
 * written. Tests flatten the runs into one string to compare the splitting, then look at the style
 * fields of single runs. Markup that is unknown or malformed must come through as plain text, so
 * nothing a writer typed is lost except stray closing tags.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Ends each run with a bar and puts sprite names in brackets, so both the boundaries and the kind
// of run show up in one comparison.
std::string Texts(const std::vector<RichTextRun>& runs) {
  std::string out;
  for (const auto& r : runs) out += (r.sprite.empty() ? r.text : "[" + r.sprite + "]") + "|";
  return out;
}

TEST(RichTextTest, TagsBecomeStylesAndNestedTagsUnwindInOrder) {
  auto runs = ParseRichText("a<b>b<color=#ff0000>c<size=30>d</size>e</color></b>f");
  ASSERT_EQ(Texts(runs), "a|b|c|d|e|f|");
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_FALSE(runs[1].color.has_value());
  ASSERT_TRUE(runs[2].color.has_value());
  EXPECT_EQ(*runs[2].color, (Color{1, 0, 0, 1}));
  // Size 0 means that no size tag applies. It becomes 30 for "d" and returns to 0 for "e", while
  // the colour opened earlier stays in force.
  EXPECT_EQ(runs[2].size, 0);
  EXPECT_EQ(runs[3].size, 30);
  EXPECT_TRUE(runs[3].color.has_value());
  EXPECT_EQ(runs[4].size, 0);
  EXPECT_FALSE(runs[5].bold);
  EXPECT_FALSE(runs[5].color.has_value());
}

TEST(RichTextTest, InlineSpritesAreRunsOfTheirOwnWithTheStyleAroundThem) {
  // A sprite name may be bare or quoted, and the sprite's run takes the size around it.
  auto runs = ParseRichText("Get 5 <sprite name=icon/coins-1> and <size=20><sprite name=\"gem\"></size>!");
  ASSERT_EQ(Texts(runs), "Get 5 |[icon/coins-1]| and |[gem]|!|");
  EXPECT_EQ(runs[3].size, 20);
}

TEST(RichTextTest, GlyphsOfTheLabelsSheetAreRunsOfTheirOwn) {
  // A bubble's count: the number, then the currency's glyph from the label's sheet.
  auto runs = ParseRichText("10<sprite=0>");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "10");
  // Text runs carry -1 because 0 is a valid glyph index, as the next run shows.
  EXPECT_EQ(runs[0].glyph, -1);
  EXPECT_EQ(runs[1].glyph, 0);
  EXPECT_TRUE(runs[1].text.empty());
  EXPECT_EQ(ParseRichText("<sprite=12>")[0].glyph, 12);
  for (const char* broken : {"<sprite=>", "<sprite=-1>", "<sprite=x>"}) EXPECT_EQ(Texts(ParseRichText(broken)), std::string(broken) + "|");
}

TEST(RichTextTest, FontTagsNameTheFontOfTheirRunsAndNest) {
  // The way item headers are written: a header font around the name, the body font after.
  auto runs = ParseRichText("<font=\"HeadingBold SDF\">FLOWERS</font> level <font=Small><b>3</b></font>");
  ASSERT_EQ(Texts(runs), "FLOWERS| level |3|");
  EXPECT_EQ(runs[0].font, "HeadingBold SDF");
  EXPECT_EQ(runs[1].font, "");
  EXPECT_EQ(runs[2].font, "Small");
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(Texts(ParseRichText("<font=>x")), "<font=>x|");
}

TEST(RichTextTest, WhatIsNotAWellFormedKnownTagStaysText) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"1 < 2 > 0", "1 < 2 > 0|"},
      {"<u>x</u>", "<u>x</u>|"},
      {"<color=#zz0000>x", "<color=#zz0000>x|"},
      {"<size=-3>x", "<size=-3>x|"},
      {"<sprite name=>", "<sprite name=>|"},
      {"open <b", "open <b|"},
      {"</color>stray closes are dropped", "stray closes are dropped|"},
      {"a\nb", "a\nb|"},
  };
  // A malformed opening tag stays joined to the text after it in a single run. A closing tag with
  // nothing to close is dropped, provided it is a known one: the unknown u tags stay at both ends.
  for (const auto& c : cases) EXPECT_EQ(Texts(ParseRichText(c.in)), c.out) << c.in;
}

TEST(RichTextTest, ColoursInEveryWrittenForm) {
  EXPECT_EQ(ParseTagColor("#fff"), (Color{1, 1, 1, 1}));
  // The last two digits are the alpha: hexadecimal 80 is 128, so the result is 128/255, not
  // exactly one half.
  EXPECT_EQ(ParseTagColor("#00FF0080")->a, 128.0f / 255.0f);
  EXPECT_EQ(ParseTagColor("#0000ff"), (Color{0, 0, 1, 1}));
  EXPECT_EQ(ParseTagColor("red"), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(ParseTagColor("#12345").has_value());
  // A colour name must match as a whole; beginning with "red" is not enough.
  EXPECT_FALSE(ParseTagColor("reddish").has_value());
  EXPECT_FALSE(ParseTagColor("").has_value());
}

}  // namespace
