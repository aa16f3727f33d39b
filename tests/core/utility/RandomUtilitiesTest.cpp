/*
 * Checks the helpers that draw by weight, draw indexes without repeating, format countdowns and
 * handle lists and bit masks. Most random results are judged by what must hold whatever is drawn,
 * such as the set of values seen; the weight split is instead given a tolerance. The index helpers
 * keep their history in a vector the caller passes in and they update, so successive calls on the
 * same vector depend on each other. Unusable input is expected to yield a fixed fallback value, in
 * several cases with a logged error that the test looks up through TestEngine.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/utility/ExtensionMethods.h"
#include "core/utility/OwnRandom.h"
#include "tests/support/TestEngine.h"

using testsupport::TestEngine;

TEST(OwnRandom, EmptyListsChooseNothingAndWeightsSplitTheRange) {
  TestEngine t;
  std::vector<ItemWithWeight<int>> empty;
  EXPECT_FALSE(OwnRandom::OwnRandom<int>::GetRandomByWeights(empty).has_value());
  // Index 0 comes back even though an empty list has no element 0, so a caller must check for
  // emptiness before using it.
  EXPECT_EQ(OwnRandom::OwnRandom<int>::GetRandomIndexByWeights(empty), 0);
  EXPECT_EQ(OwnRandom::OwnRandom<int>::GetRandomByWeights(empty, -1), -1);

  std::vector<ItemWithWeight<int>> table{{1, 70}, {2, 30}};
  int ones = 0;
  // Weights 70 and 30 give the first item 70 / 100 of the range. Each hit adds 1, so about 2800 of
  // 4000 are expected, and the tolerance of 0.04 allows 160 either way.
  for (int i = 0; i < 4000; ++i) ones += OwnRandom::OwnRandom<int>::GetRandomByWeights(table, 0) == 1;
  EXPECT_NEAR(ones / 4000.0, 0.7, 0.04);

  // A leading item of weight 0 must not be picked even when the draw falls at the very start of
  // the range.
  std::vector<ItemWithWeight<int>> zeroFirst{{1, 0}, {2, 5}};
  for (int i = 0; i < 500; ++i)
    EXPECT_EQ(OwnRandom::OwnRandom<int>::GetRandomByWeights(zeroFirst, 0), 2);
}

TEST(OwnRandom, GenericFallsBackToAUniformPickUnlessAskedNotTo) {
  TestEngine t;
  static const int item = 7;
  std::vector<ItemWithWeight<const int*>> onlyZero{{&item, 0}};
  // The walk chooses nothing unless r is exactly 0; the fallback still yields the item.
  EXPECT_EQ(OwnRandom::OwnRandom<const int*>::GetRandomByWeightsGeneric(onlyZero, false), &item);
  // The only item is itself a null pointer with a positive weight, so null is the right answer
  // here and not a sign of an empty list.
  std::vector<ItemWithWeight<const int*>> noneItem{{nullptr, 1}};
  EXPECT_EQ(OwnRandom::OwnRandom<const int*>::GetRandomByWeightsGeneric(noneItem, true), nullptr);
}

TEST(ExtensionMethods, IndexesWithoutRepetitionCycleAndKeepTheLastPickOut) {
  TestEngine t;
  std::vector<int> used;
  std::set<int> seen;
  // Three draws from three indexes must use up the whole pool, each index once.
  for (int i = 0; i < 3; ++i) seen.insert(ExtensionMethods::GetListRandomIndexWithoutRepetition(3, used));
  EXPECT_EQ(seen.size(), 3u);
  int third = used.back();
  // With all three used, the history starts again from the last pick alone, which stays barred. If
  // the draws were 2, 0, 1, the fourth is 0 or 2 and the history becomes {1, 0} or {1, 2}.
  int fourth = ExtensionMethods::GetListRandomIndexWithoutRepetition(3, used);
  EXPECT_NE(fourth, third);
  EXPECT_EQ(used, (std::vector<int>{third, fourth}));

  std::vector<int> shrunk{0, 1, 2, 3, 1};  // the pool shrank to 2
  // Both remaining indexes are in the history and 1 was the last pick, so only 0 is left.
  int next = ExtensionMethods::GetListRandomIndexWithoutRepetition(2, shrunk);
  EXPECT_EQ(next, 0);
  // With a single index a repeat cannot be avoided, so 0 comes again right after being drawn.
  EXPECT_EQ(ExtensionMethods::GetListRandomIndexWithoutRepetition(1, shrunk), 0);

  for (int i = 0; i < 300; ++i)
    EXPECT_EQ(ExtensionMethods::GetListRandomIndexChanced(5, {0, 5}), 1);
}

TEST(ExtensionMethods, CountdownTextsListsAndPicks) {
  TestEngine t;
  struct Case {
    float seconds;
    const char* first;
    const char* second;
  };
  // 3723.9 is 3600 + 2 * 60 + 3.9, and the fraction is cut off, not rounded. 360000 / 3600 gives
  // 100 hours: hours neither wrap into days nor stop at two digits.
  for (const Case& c : std::vector<Case>{{3723.9f, "01h 02m 03s", "01:02:03"},
                                        {59, "00h 00m 59s", "00:00:59"},
                                        {360000, "100h 00m 00s", "100:00:00"},
                                        {0, "00h 00m 00s", "00:00:00"}}) {
    EXPECT_EQ(ExtensionMethods::GetFormatedTime(c.seconds), c.first);
    EXPECT_EQ(ExtensionMethods::GetFormatedTime2(c.seconds), c.second);
  }
  std::vector<int> list{1, 2, 3, 4, 5};
  // Shrinking drops elements from the end and leaves the fill value unused; growing appends it,
  // here two nines.
  Extensions::Resize(list, 3, 0);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  Extensions::Resize(list, 5, 9);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 9, 9}));
  std::vector<int> four{1, 2, 3, 4};
  // An index past the end gives the last element.
  EXPECT_EQ(ExtensionMethods::GetSecureValue(four, 10), 4);
  EXPECT_EQ(ExtensionMethods::GetSecureValue(four, 1), 2);
  // Asking for more than the list holds gives every element once. The order is random, hence the
  // comparison as multisets.
  auto picked = ExtensionMethods::PickRandom(four, 10);
  EXPECT_EQ(std::multiset<int>(picked.begin(), picked.end()), std::multiset<int>({1, 2, 3, 4}));
  EXPECT_EQ(ExtensionMethods::PickRandom(four, 2).size(), 2u);
  auto shuffled = four;
  Game::Extensions::IListExtenstions::Shuffle(shuffled);
  EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), std::multiset<int>({1, 2, 3, 4}));
  // Bits 2 and 4 are set and the answer is 4, so this is not the index of the lowest set bit.
  EXPECT_EQ(ExtensionMethods::GetFirstLayer(0b10100), 4);
  // The second argument is a bit index, not a mask: bit 2 is set in 0b100, bit 1 is not.
  EXPECT_TRUE(ExtensionMethods::Contains(0b100, 2));
  EXPECT_FALSE(ExtensionMethods::Contains(0b100, 1));
}

TEST(ExtensionMethods, DrawsThatCouldNeverEndOrHaveNothingToDrawLogAndGiveASafeResult) {
  TestEngine t;
  std::vector<int> allUsed{0, 1, 2};
  EXPECT_EQ(ExtensionMethods::GetNonUsedIndex(allUsed, 3), 0);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "every index below 3 is used"));

  // Only index 1 has a chance and it was just drawn: nothing else can come.
  std::vector<int> used{1};
  // The last argument equals the sum of the chances, 0 + 5 + 0. The result 0 is a fallback, as
  // index 0 has no chance itself.
  EXPECT_EQ(ExtensionMethods::GetListRandomIndexWithoutRepetitionChanced(3, used, {0, 5, 0}, 5), 0);
  std::vector<int> none;
  EXPECT_EQ(ExtensionMethods::GetListRandomIndexWithoutRepetitionChanced(3, none, {0, 0, 0}, 0), 0);
  EXPECT_EQ(t.log().Count("no unused index has a chance"), 2);

  const std::vector<int> empty;
  EXPECT_EQ(ExtensionMethods::PickRandom(empty), 0);
  EXPECT_EQ(ExtensionMethods::PickRandomIndex(empty), -1);
  EXPECT_EQ(ExtensionMethods::GetSecureValue(empty, 2), 0);
  // A negative index gives the first element. This list has elements, so the call adds nothing to
  // the three messages counted below.
  EXPECT_EQ(ExtensionMethods::GetSecureValue(std::vector<int>{7, 8}, -3), 7);
  EXPECT_EQ(t.log().Count("the list is empty"), 3);

  // Negative times show as zero, without a minus sign, even when only a fraction below it.
  EXPECT_EQ(ExtensionMethods::GetFormatedTime(-5), "00h 00m 00s");
  EXPECT_EQ(ExtensionMethods::GetFormatedTime2(-0.5f), "00:00:00");
}
