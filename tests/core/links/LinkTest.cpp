/*
 * Exercises calls through filled and empty links and reads the engine's log to see what was
 * reported. Each test makes its TestEngine first, because the log belongs to it. An empty link
 * answers with a neutral value, here nullopt or false, and whether that is logged depends on the
 * state of LinkReport.
 */
#include "core/links/Link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/links/LinkReport.h"
#include "tests/support/TestEngine.h"

namespace {

// Counts matching lines, not occurrences: the level must be equal and the text may stand anywhere
// in the line.
int LinesWith(testsupport::TestEngine& t, engine::LogLevel level, const std::string& text) {
  int n = 0;
  for (const auto& line : t.log().Lines())
    if (line.level == level && line.text.find(text) != std::string::npos) ++n;
  return n;
}

TEST(Links, AFilledLinkAnswersAndAnEmptyOneGivesTheNeutralAnswer) {
  testsupport::TestEngine t;
  Link<std::optional<int>(int)> half{"Test.half"};
  EXPECT_FALSE(half.filled());
  EXPECT_EQ(half(8), std::nullopt);
  half = [](int v) { return std::optional<int>(v / 2); };
  EXPECT_TRUE(half.filled());
  EXPECT_EQ(half(8), 4);
  half = nullptr;
  EXPECT_FALSE(half);
  EXPECT_STREQ(half.name(), "Test.half");
  // A library tested alone has nobody to fill its links: it stays quiet.
  EXPECT_TRUE(t.log().Lines().empty());
}

TEST(Links, InTheAssembledGameAnEmptyLinkIsLoggedOnceByName) {
  testsupport::TestEngine t;
  LinkReport& report = *LinkReport::Current();
  report.assembled = true;
  // A name entered here is expected as a warning carrying this text, instead of an error.
  report.pending["Test.bookPage"] = "collection book";
  Link<bool()> unwired{"Test.unwired"};
  Link<void(int)> bookPage{"Test.bookPage"};
  // Three calls, yet one line per link is expected below.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(unwired());
    bookPage(i);
  }
  EXPECT_EQ(LinesWith(t, engine::LogLevel::Error, "Link Test.unwired was called but nothing in the game fills it"), 1);
  EXPECT_EQ(LinesWith(t, engine::LogLevel::Warning, "Link Test.bookPage waits for the collection book"), 1);
  EXPECT_EQ(LinesWith(t, engine::LogLevel::Error, "Test.bookPage"), 0) << "a known gap is no wiring fault";
}

}  // namespace
