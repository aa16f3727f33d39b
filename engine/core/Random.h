#pragma once
// The shared random source. Seedable so tests and scripted runs repeat exactly.
#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed);
  void Seed(std::uint64_t seed);

  // A float between a and b; either end may come out.
  float Range(float a, float b);
  // An int at least a and below b; a when a == b. With b < a the roles swap: above b, at most a.
  int Range(int a, int b);
  // A float in [0, 1], both ends included.
  float Value();
  // A random 128-bit identifier as lower-case hex groups 8-4-4-4-12 (version 4 layout).
  std::string NewGuid();
  std::array<std::uint8_t, 16> NewGuidBytes();

  std::mt19937_64& Generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
