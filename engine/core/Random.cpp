/*
 * Every result is drawn from the one generator gen_, so an extra draw anywhere shifts all that
 * follows for the same seed.
 */
#include "engine/core/Random.h"

#include <cstdio>

namespace engine {

Random::Random(std::uint64_t seed) : gen_(seed) {}

void Random::Seed(std::uint64_t seed) { gen_.seed(seed); }

float Random::Value() {
  // 24 bits of the generator over 2^24 - 1 steps, so 0 and 1 are both reachable.
  std::uint32_t bits = static_cast<std::uint32_t>(gen_() >> 40);
  // The largest draw, 16777215, is divided by itself and gives exactly 1.
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
  float v = a + (b - a) * Value();
  // Guard rounding so the result never leaves [min, max].
  float lo = a < b ? a : b, hi = a < b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

int Random::Range(int a, int b) {
  // Returns without a draw, leaving the sequence where it was.
  if (a == b) return a;
  if (a < b) {
    // The distribution includes both ends, hence b - 1: Range(0, 3) gives 0 to 2, and the mirrored
    // case below makes Range(3, 0) give 1 to 3.
    std::uniform_int_distribution<long long> d(a, static_cast<long long>(b) - 1);
    return static_cast<int>(d(gen_));
  }
  std::uniform_int_distribution<long long> d(static_cast<long long>(b) + 1, a);
  return static_cast<int>(d(gen_));
}

std::array<std::uint8_t, 16> Random::NewGuidBytes() {
  std::array<std::uint8_t, 16> out{};
  std::uint64_t hi = gen_(), lo = gen_();
  for (int i = 0; i < 8; ++i) {
    out[i] = static_cast<std::uint8_t>(hi >> (56 - 8 * i));
    out[8 + i] = static_cast<std::uint8_t>(lo >> (56 - 8 * i));
  }
  // The high half of byte 6 becomes 4, so 0xab turns into 0x4b; byte 8 gets the top bits 10.
  out[6] = static_cast<std::uint8_t>((out[6] & 0x0f) | 0x40);
  out[8] = static_cast<std::uint8_t>((out[8] & 0x3f) | 0x80);
  return out;
}

std::string Random::NewGuid() {
  auto b = NewGuidBytes();
  // 32 hex digits, 4 hyphens and the closing null.
  char buf[37];
  std::snprintf(buf, sizeof buf,
                "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                b[15]);
  return buf;
}

}  // namespace engine
