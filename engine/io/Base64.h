#pragma once
// Standard Base64 (RFC 4648 alphabet, with '=' padding, no line breaks).
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine::io {

std::string Base64Encode(const Bytes& bytes);
// Throws CodecError when the text holds a character outside the alphabet or ends without its
// padding. Blanks and line breaks between the characters are skipped, as every reader of the
// format allows.
Bytes Base64Decode(std::string_view text);

}  // namespace engine::io
