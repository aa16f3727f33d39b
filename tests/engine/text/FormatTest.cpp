/*
 * Checks text formatting at two levels: whole strings with numbered items in braces, and single
 * numbers given a standard or custom pattern. Tables pair a pattern and a value with the exact
 * text, mostly at the edges where rounding, signs or exponents change. Malformed input must throw
 * std::invalid_argument instead of yielding partial text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "engine/text/Format.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

TEST(FormatTest, CompositeItemsEscapesAndAlignment) {
  // Two zeros set a minimum width, not a maximum: 5 is padded to 05 but 123 keeps its three
  // digits.
  EXPECT_EQ(Format("{0:00}h {1:00}m {2:00}s", 5, 7, 123), "05h 07m 123s");
  EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 0, 9, 59), "00:09:59");
  EXPECT_EQ(Format("{1} before {0}, {1} again", "a", std::string("b")), "b before a, b again");
  // Doubled braces stand for one literal brace, so this reads as an opening brace, item 0, then a
  // closing brace.
  EXPECT_EQ(Format("{{{0}}}", 3), "{3}");
  // A positive width aligns right and a negative one left. Text longer than the width is kept
  // whole, so "abcd" survives a width of 3.
  EXPECT_EQ(Format("[{0,5}][{0,-5}][{1, 3}]", 42, "abcd"), "[   42][42   ][abcd]");
  EXPECT_EQ(Format("{0} {1} {2}", true, 'x', 2.5f), "True x 2.5");
  EXPECT_EQ(Format("no items"), "no items");
  EXPECT_EQ(Format("{0:mm\\:ss}", TimeSpan(0, 3, 4)), "03:04");
  EXPECT_EQ(Format("{0}", TimeSpan(1, 2, 3)), "01:02:03");
  testsupport::TestEngine e;
  EXPECT_EQ(Format("{0}", DateTime(2026, 12, 20, 5, 27, 22)), "12/20/2026 5:27:22 AM");
  EXPECT_EQ(Format("{0:yyyy-MM-dd}", DateTime(2026, 12, 20)), "2026-12-20");
}

TEST(FormatTest, MalformedFormatsAndMissingArgumentsThrow) {
  for (const char* bad : {"{", "}", "{0", "{a}", "{0,}", "{0:00", "x } y", "{-1}"})
    EXPECT_THROW(Format(bad, 1), std::invalid_argument) << bad;
  // A well-formed item still throws when its index has no argument: with one argument only index 0
  // exists.
  EXPECT_THROW(Format("{1}", 1), std::invalid_argument);
  EXPECT_THROW(Format("{0:D2}", 1.5), std::invalid_argument);  // D is for whole numbers
}

TEST(FormatTest, StandardNumberFormats) {
  struct Case {
    const char* format;
    FormatArg arg;
    const char* text;
  };
  // Without a format, a double gets the digits needed to tell it apart, hence the long text for
  // 0.1 + 0.2, and it switches to an exponent at 1E+15 and below 0.0001. A float keeps its own
  // precision, so 0.1f gives 0.1. Hexadecimal of -1 has eight digits because the argument is still
  // a 32-bit int.
  const Case cases[] = {
      {"{0}", 1234567, "1234567"},
      {"{0}", -42LL, "-42"},
      {"{0}", UINT64_MAX, "18446744073709551615"},
      {"{0}", INT64_MIN, "-9223372036854775808"},
      {"{0}", 0.1 + 0.2, "0.30000000000000004"},
      {"{0}", 1.5, "1.5"},
      {"{0}", 0.1f, "0.1"},
      {"{0}", 1e15, "1E+15"},
      {"{0}", 123456789012345.0, "123456789012345"},
      {"{0}", 0.00001, "1E-05"},
      {"{0}", 0.0001, "0.0001"},
      {"{0}", -0.0, "-0"},
      {"{0:N0}", 1234567, "1,234,567"},
      {"{0:N0}", 999.5, "1,000"},
      {"{0:N2}", -1234.567, "-1,234.57"},
      {"{0:N}", 12, "12.00"},
      {"{0:F1}", 2.25, "2.3"},  // halves round away from zero
      {"{0:F2}", 1.005, "1.00"},  // 1.005 is a hair below in binary
      {"{0:F0}", 2.5, "3"},
      {"{0:F3}", 7, "7.000"},
      {"{0:D5}", -42, "-00042"},
      {"{0:P0}", 0.256, "26 %"},
      {"{0:P1}", 1, "100.0 %"},
      {"{0:X}", 255, "FF"},
      {"{0:x4}", 255, "00ff"},
      {"{0:X}", -1, "FFFFFFFF"},
      {"{0:E2}", 12345.0, "1.23E+004"},
      {"{0:G3}", 12345.0, "1.23E+04"},
      {"{0:G3}", 1.23456, "1.23"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatArgs(c.format, std::span<const FormatArg>(&c.arg, 1)), c.text) << c.format;
}

TEST(FormatTest, CustomNumberPatterns) {
  struct Case {
    const char* itemFormat;
    double value;
    const char* text;
  };
  // A 0 always prints a digit and a # only a significant one, so "#" turns 0 into nothing.
  // Semicolons split a pattern into positive, negative and zero sections, and the negative section
  // supplies its own sign: -2.5 becomes (2.5). Digits fill from the right and the surplus goes to
  // the first place, so 1234567 in "(000) 000" gives 1234 and 567.
  const Case cases[] = {
      {"00", 5, "05"},
      {"00", 123, "123"},
      {"0.0", 1.25, "1.3"},
      {"0.0", -0.04, "0.0"},  // rounds to zero: no sign
      {"0.0", -1.26, "-1.3"},
      {"0.##", 2.5, "2.5"},
      {"0.##", 2, "2"},
      {"#", 0, ""},
      {"#0.00", 0.5, "0.50"},
      {"#,##0", 1234567.8, "1,234,568"},
      {"#,#", 1000, "1,000"},
      {"0,", 12345, "12"},  // a comma before the end scales by a thousand
      {"0%", 0.25, "25%"},
      {"0'x'", 3, "3x"},
      {"\\#0", 7, "#7"},
      {"+0;-0;zero", 5, "+5"},
      {"+0;-0;zero", -5, "-5"},
      {"+0;-0;zero", 0, "zero"},
      {"0.0;(0.0)", -2.5, "(2.5)"},
      {"(000) 000", 1234567, "(1234) 567"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.itemFormat), c.text) << c.itemFormat << " " << c.value;
  EXPECT_EQ(FormatNumber(1.005, "0.00"), "1.01");  // 15 significant digits first, unlike F2
  // Widened to double, 0.1f would show its binary error as 0.1000000015, so the float's own
  // precision has to be respected.
  EXPECT_EQ(FormatNumber(0.1f, "0.0000000000"), "0.1000000000");
  EXPECT_EQ(FormatNumber(7, "0.0"), "7.0");
  EXPECT_EQ(FormatNumber(-7, "000"), "-007");
}

}  // namespace
