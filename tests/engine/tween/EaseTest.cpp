/*
 * Checks easing curves as functions of progress from 0 to 1, and the lookup between curves and
 * names. First come rules shared by a whole range of curves, then sample values, then names that
 * cannot be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneAndKeepsItsName) {
  // The loop needs the enumerators to be contiguous; a curve placed after InOutBounce would not be
  // covered.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(EaseName(e));
    EXPECT_FLOAT_EQ(EvaluateEase(e, 0), 0);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 1), 1);
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
    // Every in-out curve is symmetric around its middle.
    std::string name = EaseName(e);
    if (name.rfind("InOut", 0) == 0) {
      EXPECT_NEAR(EvaluateEase(e, 0.5f), 0.5f, 1e-4f);
      EXPECT_NEAR(EvaluateEase(e, 0.3f) + EvaluateEase(e, 0.7f), 1.0f, 1e-4f);
    }
  }
}

TEST(Ease, KnownValuesOfTheCurves) {
  struct Case {
    Ease ease;
    float t, want;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutCirc, 0.5f, 0.86603f},
  };
  // InExpo at 0.5, for example, is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125.
  for (const Case& c : cases) {
    SCOPED_TRACE(EaseName(c.ease));
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.want, 1e-4f);
  }
  // Back overshoots below zero on the way in; Elastic swings past one on the way out.
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0);
  float peak = 0;
  // Sampled in steps of 0.01, because the peak lies somewhere between the two ends.
  for (float t = 0; t < 1; t += 0.01f) peak = std::max(peak, EvaluateEase(Ease::OutElastic, t));
  EXPECT_GT(peak, 1);
}

TEST(Ease, NamesTheContentSpellsWrongReadAsLinear) {
  EXPECT_EQ(EaseFromName("OutQuad"), Ease::OutQuad);
  EXPECT_EQ(EaseFromName("6"), Ease::OutQuad);  // stored as a number
  // Matching is case-sensitive and takes the whole text, and a number outside the curves counts as
  // unknown too.
  for (const char* bad : {"", "outquad", "OutQuadd", "Unset", "0", "99", "-3", "6x"})
    EXPECT_EQ(EaseFromName(bad), Ease::Linear) << bad;
}

}  // namespace
