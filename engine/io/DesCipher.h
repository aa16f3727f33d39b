#pragma once
// The DES block cipher under one key, chained in CBC mode. The round keys are made once per
// key, and a block costs sixteen rounds of table look-ups and nothing else: a large grid file
// is megabytes of blocks, each waiting for the one before it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine::io {

class DesCipher {
 public:
  // `key` is 8 bytes; the parity bits are ignored and weak keys are taken as they are (old files
  // may have been written with one).
  explicit DesCipher(const std::uint8_t* key);

  // CBC over `length` bytes (a whole number of 8-byte blocks); `dst` may be `src`. `chain` holds
  // the initialisation vector on entry and the last cipher block on return, so a long text can
  // be encrypted piece by piece.
  void EncryptCbc(std::uint8_t* chain, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) const;
  void DecryptCbc(std::uint8_t* chain, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) const;

 private:
  // Each round key with its six-bit groups where the rounds' form of a half holds them.
  std::array<std::uint64_t, 16> keys_{};
};

}  // namespace engine::io
