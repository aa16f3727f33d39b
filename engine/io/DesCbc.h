#pragma once
// Single DES in CBC mode with PKCS #7 padding. DES is long broken: the save files use it so
// that files of earlier versions stay readable, which makes them obfuscated, not secured.
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine::io {

inline constexpr std::size_t kDesBlockSize = 8;

// All throw std::invalid_argument when key or iv is not 8 bytes.
Bytes DesCbcEncrypt(const Bytes& plain, const Bytes& key, const Bytes& iv);
// Base64Encode(DesCbcEncrypt(plain, key, iv)), made piece by piece straight into the text: a
// large save is megabytes, and it is never held whole as cipher bytes.
std::string DesCbcEncryptToBase64(std::string_view plain, const Bytes& key, const Bytes& iv);
// Throws CodecError when the input is not a whole number of blocks or its padding is wrong
// (which is what a wrong key gives, nearly always).
Bytes DesCbcDecrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv);

}  // namespace engine::io
