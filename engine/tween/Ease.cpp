/*
 * Maps a progress t from 0 to 1 onto an eased fraction, and converts eases to and from their
 * names. EvaluateEase first settles both ends and then picks a formula, with bounce and elastic
 * curves built on two helpers. Several Out curves are In curves run backwards as 1 - f(1 - t), or
 * the reverse, and InOut curves join two half-size pieces at t = 0.5. The name lookups share one
 * table and fall back to linear.
 */
#include "engine/tween/Ease.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct NamedEase {
  Ease ease;
  const char* name;
};

// Names are matched exactly, including case. EaseName hands out these literals, so its pointers
// stay valid for the whole run.
constexpr NamedEase kNames[] = {
    {Ease::Unset, "Unset"},         {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},     {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},   {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},     {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},       {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"}, {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
};

// Four pieces of one parabola, shifted so that they meet at 1. At t = 2 / d the second piece gives
// 0.25 + 0.75 = 1, and the third starts there with 0.0625 + 0.9375 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic with amplitude a (at least 1) and period p, rising towards 1 at t = 1.
float InElastic(float t, float a, float p) {
  // Needed although EvaluateEase checks its own t: for a tiny t the mirrored 1 - t can round to
  // exactly 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // asin(1 / a) has no real value for a below 1.
  if (a < 1) a = 1;
  // This phase makes the curve arrive at 1: at the end the sine is -1 / a, and -(a * 1 * (-1 / a))
  // = 1.
  float s = p / (2 * kPi) * std::asin(1 / a);
  t -= 1;
  // t now runs from -1 to 0, so the swing grows from about a / 1024 to a.
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
  // Pins the ends exactly. The InExpo formula, for one, would give 2^-10 at t = 0 instead of 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // `overshoot` has two roles: the amplitude for elastic curves and the strength of the pull-back
  // for Back curves. Other eases ignore it.
  const float s = overshoot;
  // Also keeps InElastic from dividing by zero.
  const float p = period > 0 ? period : 0.3f;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      // Maps the second half onto -1..0. At t = 0.5, u is -1 and the result 0.5, which meets the
      // first half's 4 * 0.125.
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = t - 1;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u * u * u + 1;
    }
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10)
                      : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(1 - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
      float u = 2 * t - 2;
      return 0.5f * (std::sqrt(1 - u * u) + 1);
    }
    case Ease::InElastic: return InElastic(t, s, p);
    case Ease::OutElastic: return 1 - InElastic(1 - t, s, p);
    case Ease::InOutElastic:
      // Each half runs the whole curve at double speed, with the period stretched by half.
      return t < 0.5f ? 0.5f * InElastic(2 * t, s, p * 1.5f)
                      : 1 - 0.5f * InElastic(2 - 2 * t, s, p * 1.5f);
    // Goes below 0 early on: with s = 1 and t = 0.25 it gives 0.0625 * (0.5 - 1) = -0.03125. With
    // s = 0 it is a plain cubic. OutBack passes 1 in the same way, so callers must accept results
    // outside 0..1.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      float k = s * 1.525f;
      if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * (u * u * ((k + 1) * u - k));
      }
      float u = 2 * t - 2;
      return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached for a value outside the listed eases, which then acts as linear.
  return t;
}

Ease EaseFromName(std::string_view name) {
  for (const NamedEase& n : kNames)
    if (name == n.name) return n.ease == Ease::Unset ? Ease::Linear : n.ease;
  int value = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The whole text must be a number, so "3x" is refused. Zero, negatives and values above
  // InOutBounce also end up as Linear, which keeps the cast within range.
  if (ec == std::errc() && end == name.data() + name.size() && value > 0 &&
      value <= static_cast<int>(Ease::InOutBounce))
    return static_cast<Ease>(value);
  return Ease::Linear;
}

const char* EaseName(Ease ease) {
  for (const NamedEase& n : kNames)
    if (n.ease == ease) return n.name;
  // A value missing from the table still gets a name, so the result is not null.
  return "Linear";
}

}  // namespace engine
