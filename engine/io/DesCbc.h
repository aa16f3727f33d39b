#pragma once
// Single DES in CBC mode with PKCS #7 padding. DES is long broken: the save files use it so
// that files of earlier versions stay readable, which makes them obfuscated, not secured.
#include "engine/io/Bytes.h"

namespace engine::io {

inline constexpr std::size_t kDesBlockSize = 8;

// Both throw std::invalid_argument when key or iv is not 8 bytes.
Bytes DesCbcEncrypt(const Bytes& plain, const Bytes& key, const Bytes& iv);
// Throws CodecError when the input is not a whole number of blocks or its padding is wrong
// (which is what a wrong key gives, nearly always).
Bytes DesCbcDecrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv);

}  // namespace engine::io
