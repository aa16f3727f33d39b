#include "engine/io/DesCipher.h"

#include <bit>
#include <cstring>

// Bits are numbered as the standard numbers them: bit 1 is the most significant bit of the first
// byte. The tables below are the standard's own; the fast forms the rounds use are derived from
// them when this file compiles, and checked against them there.

namespace engine::io {

namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

constexpr int kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22,
    14, 6,  64, 56, 48, 40, 32, 24, 16, 8, 57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35,
    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr int kFinalPermutation[64] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31, 38, 6, 46, 14, 54, 22,
    62, 30, 37, 5, 45, 13, 53, 21, 61, 29, 36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11,
    51, 19, 59, 27, 34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9, 49, 17, 57, 25};

// The expansion of a half block to eight six-bit groups.
constexpr int kExpansion[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

constexpr int kPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                  2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr int kKeyChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                 10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                 63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr int kKeyChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                 26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr int kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Each box: four rows of sixteen, the row chosen by the group's outer bits, the column by its
// inner four.
constexpr std::uint8_t kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7, 0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5,  3,  8,  4,  1,  14, 8,  13, 6, 2, 11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2,  4,  9,  1,  7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7,  2,  13, 12, 0, 5, 10, 3,  13, 4,  7,  15, 2,
     8,  14, 12, 0,  1,  10, 6,  9,  11, 5,  0,  14, 7,  11, 10, 4, 13, 1, 5, 8,  12, 6,
     9,  3,  2,  15, 13, 8,  10, 1,  3,  15, 4,  2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6,  3,  15, 5,  1,  13, 12, 7,  11, 4, 2, 8,  13, 7,  0,  9,  3,  4,
     6,  10, 2,  8,  5,  14, 12, 11, 15, 1,  13, 6,  4,  9,  8,  15, 3, 0, 11, 1,  2,  12,
     5,  10, 14, 7,  1,  10, 13, 0,  6,  9,  8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3,  0,  6,  9,  10, 1,  2,  8,  5,  11, 12, 4, 15, 13, 8,  11, 5,  6,  15,
     0,  3,  4,  7,  2,  12, 1,  10, 14, 9,  10, 6,  9,  0,  12, 11, 7, 13, 15, 1,  3,  14,
     5,  2,  8,  4,  3,  15, 0,  6,  10, 1,  13, 8,  9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0, 14, 9, 14, 11, 2,  12, 4,  7,
     13, 1,  5,  0,  15, 10, 3,  9,  8,  6,  4,  2,  1,  11, 10, 13, 7, 8, 15, 9,  12, 5,
     6,  3,  0,  14, 11, 8,  12, 7,  1,  14, 2,  13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6,  8,  0,  13, 3,  4,  14, 7, 5, 11, 10, 15, 4,  2,  7,  12,
     9,  5,  6,  1,  13, 14, 0,  11, 3,  8,  9,  14, 15, 5,  2,  8,  12, 3, 7, 0,  4,  10,
     1,  13, 11, 6,  4,  3,  2,  12, 9,  5,  15, 10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0,  8,  13, 3,  12, 9,  7,  5,  10, 6, 1, 13, 0,  11, 7,  4,  9,
     1,  10, 14, 3,  5,  12, 2,  15, 8,  6,  1,  4,  11, 13, 12, 3,  7, 14, 10, 15, 6,  8,
     0,  5,  9,  2,  6,  11, 13, 8,  1,  4,  10, 7,  9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4,  6,  15, 11, 1,  10, 9,  3,  14, 5,  0, 12, 7, 1,  15, 13, 8,  10, 3,
     7,  4,  12, 5,  6,  11, 0,  14, 9,  2,  7,  11, 4,  1,  9,  12, 14, 2, 0, 6,  10, 13,
     15, 3,  5,  8,  2,  1,  14, 7,  4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11}};

// Bit `n` (1 = most significant) of a value `width` bits wide.
constexpr u64 Bit(u64 value, int n, int width) { return (value >> (width - n)) & 1; }

// The standard's way of permuting: output bit i is input bit table[i].
template <int Out>
constexpr u64 Permute(u64 value, const int (&table)[Out], int width) {
  u64 out = 0;
  for (int i = 0; i < Out; ++i) out = (out << 1) | Bit(value, table[i], width);
  return out;
}

// The rounds hold each half twice in one word: turned left by one in the low 32 bits and by
// five in the high 32 bits. The expansion's eight six-bit groups then sit at the low six bits of
// the word's eight bytes (groups 8, 6, 4 and 2 in bytes 0 to 3, groups 1, 7, 5 and 3 in bytes 4
// to 7), so a round expands nothing: it picks bytes and looks up.
constexpr int kBoxOfByte[8] = {7, 5, 3, 1, 0, 6, 4, 2};
constexpr u64 Wide(u32 half) { return u64{std::rotl(half, 5)} << 32 | std::rotl(half, 1); }

// For each byte of the word, the output of its box for the group in that byte, moved through the
// round's permutation, in the same two-turn form: the rounds look these up instead of doing any
// of those steps. The two bits above a group do not matter.
using Table = std::array<std::array<u64, 256>, 8>;
constexpr Table MakeByteTables() {
  Table t{};
  for (int at = 0; at < 8; ++at) {
    const int box = kBoxOfByte[at];
    for (int byte = 0; byte < 256; ++byte) {
      const int group = byte & 63;
      const int row = ((group >> 4) & 2) | (group & 1);
      const int column = (group >> 1) & 15;
      const u64 boxed = static_cast<u64>(kSBoxes[box][row * 16 + column]) << (28 - 4 * box);
      t[at][byte] = Wide(static_cast<u32>(Permute(boxed, kPermutation, 32)));
    }
  }
  return t;
}
constexpr Table kByteTables = MakeByteTables();

// Keeps the compiler from folding a tree of XORs back into one long chain.
constexpr u64 Settled(u64 v) {
  if (!std::is_constant_evaluated()) asm("" : "+r"(v));
  return v;
}

// The round function of the keyed half `x` (half ^ round key), XORed with `other`. A block's
// sixteen rounds run one after the other, so the depth of this is what a block costs: the
// look-ups are combined as a tree, `other` (known early) joining the first ones to arrive.
constexpr u64 Round(u64 x, u64 other) {
  const u64 a = Settled(kByteTables[0][x & 0xff] ^ kByteTables[1][(x >> 8) & 0xff]);
  const u64 b = Settled(kByteTables[7][x >> 56] ^ other);
  const u64 c = Settled(kByteTables[2][(x >> 16) & 0xff] ^ kByteTables[3][(x >> 24) & 0xff]);
  const u64 d = Settled(kByteTables[4][(x >> 32) & 0xff] ^ kByteTables[5][(x >> 40) & 0xff]);
  const u64 e = Settled(kByteTables[6][(x >> 48) & 0xff] ^ a);
  return Settled(c ^ d) ^ Settled(e ^ b);
}

// The standard's round function, step by step, for the check below.
constexpr u32 StandardRound(u32 half, u64 roundKey) {
  const u64 expanded = Permute(half, kExpansion, 32) ^ roundKey;
  u64 boxed = 0;
  for (int box = 0; box < 8; ++box) {
    const int group = static_cast<int>((expanded >> (42 - 6 * box)) & 63);
    const int row = ((group >> 4) & 2) | (group & 1);
    boxed = (boxed << 4) | kSBoxes[box][row * 16 + ((group >> 1) & 15)];
  }
  return static_cast<u32>(Permute(boxed, kPermutation, 32));
}

// A round key in the rounds' form: the key bits of each group at the group's byte.
constexpr u64 WideKey(u64 roundKey) {
  u64 w = 0;
  for (int at = 0; at < 8; ++at) w |= ((roundKey >> (42 - 6 * kBoxOfByte[at])) & 63) << (8 * at);
  return w;
}

constexpr bool RoundMatchesTheStandard() {
  u64 seed = 0x9e3779b97f4a7c15u;
  for (int n = 0; n < 64; ++n) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    const u32 half = static_cast<u32>(seed >> 32);
    const u64 key = (seed * 0xff51afd7ed558ccdu) >> 16;
    const u64 other = seed * 0xc4ceb9fe1a85ec53u;
    if (Round(Wide(half) ^ WideKey(key), other) != (Wide(StandardRound(half, key)) ^ other)) return false;
  }
  return true;
}
static_assert(RoundMatchesTheStandard());

// Swaps the bits of `a` under `mask << shift` with those of `b` under `mask`.
constexpr void SwapBits(u32& a, u32& b, int shift, u32 mask) {
  const u32 t = ((a >> shift) ^ b) & mask;
  b ^= t;
  a ^= t << shift;
}

// The initial permutation as five bit swaps between the halves (left = bytes 0-3, read big-end
// first); the final permutation is the same swaps undone in reverse order.
constexpr void InitialPermutation(u32& left, u32& right) {
  SwapBits(left, right, 4, 0x0f0f0f0f);
  SwapBits(left, right, 16, 0x0000ffff);
  SwapBits(right, left, 2, 0x33333333);
  SwapBits(right, left, 8, 0x00ff00ff);
  SwapBits(left, right, 1, 0x55555555);
}
constexpr void FinalPermutation(u32& left, u32& right) {
  SwapBits(left, right, 1, 0x55555555);
  SwapBits(right, left, 8, 0x00ff00ff);
  SwapBits(right, left, 2, 0x33333333);
  SwapBits(left, right, 16, 0x0000ffff);
  SwapBits(left, right, 4, 0x0f0f0f0f);
}

// Both permutations only move bits, so agreeing on every single-bit block proves them equal.
constexpr bool PermutationsMatchTheStandard() {
  for (int n = 0; n < 64; ++n) {
    const u64 block = u64{1} << n;
    u32 left = static_cast<u32>(block >> 32), right = static_cast<u32>(block);
    InitialPermutation(left, right);
    if ((u64{left} << 32 | right) != Permute(block, kInitialPermutation, 64)) return false;
    left = static_cast<u32>(block >> 32), right = static_cast<u32>(block);
    FinalPermutation(left, right);
    if ((u64{left} << 32 | right) != Permute(block, kFinalPermutation, 64)) return false;
  }
  return true;
}
static_assert(PermutationsMatchTheStandard());

// A block's halves as the rounds hold them (permuted, then each in the two-turn form), and back.
struct Halves {
  u64 left;
  u64 right;
};

u32 LoadBig(const std::uint8_t* p) {
  return u32{p[0]} << 24 | u32{p[1]} << 16 | u32{p[2]} << 8 | u32{p[3]};
}
void StoreBig(std::uint8_t* p, u32 v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

[[gnu::always_inline]] inline Halves Enter(const std::uint8_t* block) {
  u32 left = LoadBig(block), right = LoadBig(block + 4);
  InitialPermutation(left, right);
  return {Wide(left), Wide(right)};
}

[[gnu::always_inline]] inline void Leave(const Halves& h, std::uint8_t* block) {
  u32 left = std::rotr(static_cast<u32>(h.left), 1), right = std::rotr(static_cast<u32>(h.right), 1);
  FinalPermutation(left, right);
  StoreBig(block, left);
  StoreBig(block + 4, right);
}

// The sixteen rounds; `key(i)` is the key of round i. The keyed half each round looks up with is
// made by the round before, its key joining the early part of the tree, so no round waits for
// a key to be applied.
template <class KeyAt>
Halves Rounds(Halves h, KeyAt key) {
  u64 left = h.left, right = h.right;
  u64 x = right ^ key(0);
#pragma GCC unroll 16
  for (int round = 0; round < 16; ++round) {
    const u64 next = round < 15 ? key(round + 1) : 0;
    const u64 keyed = Round(x, Settled(left ^ next));
    left = right;
    right = keyed ^ next;
    x = keyed;
  }
  return {right, left};  // the halves leave the last round swapped
}

}  // namespace

DesCipher::DesCipher(const std::uint8_t* key) {
  u64 k = 0;
  for (int i = 0; i < 8; ++i) k = (k << 8) | key[i];
  const u64 chosen = Permute(k, kKeyChoice1, 64);
  u32 c = static_cast<u32>(chosen >> 28), d = static_cast<u32>(chosen & 0x0fffffff);
  constexpr u32 k28 = 0x0fffffff;
  for (int round = 0; round < 16; ++round) {
    const int s = kKeyShifts[round];
    c = ((c << s) | (c >> (28 - s))) & k28;
    d = ((d << s) | (d >> (28 - s))) & k28;
    const u64 roundKey = Permute(u64{c} << 28 | d, kKeyChoice2, 56);
    keys_[round] = WideKey(roundKey);
  }
}

void DesCipher::EncryptCbc(std::uint8_t* chain, std::size_t length, std::uint8_t* dst,
                           const std::uint8_t* src) const {
  // The chained block is kept as the rounds hold it: the permutation and the turns only move
  // bits, so they carry over the XOR with the next plain block. Only the rounds wait for the
  // block before, so the blocks of a stretch are permuted before and after them, in passes
  // that do not wait.
  Halves chained = Enter(chain);
  const auto key = [this](int round) { return keys_[round]; };
  constexpr std::size_t kStretch = 64;
  Halves blocks[kStretch];
  const std::size_t count = length / 8;
  for (std::size_t first = 0; first < count; first += kStretch) {
    const std::size_t n = count - first < kStretch ? count - first : kStretch;
    const std::uint8_t* in = src + 8 * first;
    std::uint8_t* out = dst + 8 * first;
    for (std::size_t i = 0; i < n; ++i) blocks[i] = Enter(in + 8 * i);
    for (std::size_t i = 0; i < n; ++i) {
      blocks[i].left ^= chained.left;
      blocks[i].right ^= chained.right;
      chained = blocks[i] = Rounds(blocks[i], key);
    }
    for (std::size_t i = 0; i < n; ++i) Leave(blocks[i], out + 8 * i);
  }
  Leave(chained, chain);
}

void DesCipher::DecryptCbc(std::uint8_t* chain, std::size_t length, std::uint8_t* dst,
                           const std::uint8_t* src) const {
  const auto key = [this](int round) { return keys_[15 - round]; };
  std::uint8_t previous[8];
  std::memcpy(previous, chain, 8);
  for (std::size_t at = 0; at + 8 <= length; at += 8) {
    std::uint8_t block[8];
    std::memcpy(block, src + at, 8);
    Leave(Rounds(Enter(block), key), dst + at);
    for (int i = 0; i < 8; ++i) dst[at + i] ^= previous[i];
    std::memcpy(previous, block, 8);
  }
  std::memcpy(chain, previous, 8);
}

}  // namespace engine::io
