#pragma once
// Standard Base64 (RFC 4648 alphabet, with '=' padding, no line breaks).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine::io {

std::string Base64Encode(const Bytes& bytes);
// The length of the text Base64Encode gives for `count` bytes.
constexpr std::size_t Base64Length(std::size_t count) { return (count + 2) / 3 * 4; }
// Writes the Base64Length(count) characters of `count` bytes at `out`. A long input may be
// encoded in pieces: every piece but the last a multiple of 3 bytes, so no padding falls
// inside the text.
void Base64EncodeTo(char* out, const std::uint8_t* bytes, std::size_t count);
// Throws CodecError when the text holds a character outside the alphabet or ends without its
// padding. Blanks and line breaks between the characters are skipped, as every reader of the
// format allows.
Bytes Base64Decode(std::string_view text);

}  // namespace engine::io
