/*
 * Converts between bytes and Base64 text with nettle, reporting bad text as CodecError.
 */
#include "engine/io/Base64.h"

#include <nettle/base64.h>

namespace engine::io {

std::string Base64Encode(const Bytes& bytes) {
  std::string out(Base64Length(bytes.size()), '\0');
  Base64EncodeTo(out.data(), bytes.data(), bytes.size());
  return out;
}

void Base64EncodeTo(char* out, const std::uint8_t* bytes, std::size_t count) {
  // The caller sizes the buffer by Base64Length but nettle fills it, so both must agree: 1 and 3
  // bytes each give 4 characters.
  static_assert(Base64Length(1) == BASE64_ENCODE_RAW_LENGTH(1) && Base64Length(3) == BASE64_ENCODE_RAW_LENGTH(3));
  if (count > 0) base64_encode_raw(out, count, bytes);
}

Bytes Base64Decode(std::string_view text) {
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  Bytes out(BASE64_DECODE_LENGTH(text.size()));
  // Goes in as the room available and comes back as the bytes written.
  std::size_t length = out.size();
  if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()))
    throw CodecError("the text is not Base64");
  if (!base64_decode_final(&ctx)) throw CodecError("the Base64 text ends too early");
  out.resize(length);
  return out;
}

}  // namespace engine::io
