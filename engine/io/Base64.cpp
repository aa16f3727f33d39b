#include "engine/io/Base64.h"

#include <nettle/base64.h>

namespace engine::io {

std::string Base64Encode(const Bytes& bytes) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  if (!bytes.empty()) base64_encode_raw(out.data(), bytes.size(), bytes.data());
  return out;
}

Bytes Base64Decode(std::string_view text) {
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  Bytes out(BASE64_DECODE_LENGTH(text.size()));
  std::size_t length = out.size();
  if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()))
    throw CodecError("the text is not Base64");
  if (!base64_decode_final(&ctx)) throw CodecError("the Base64 text ends too early");
  out.resize(length);
  return out;
}

}  // namespace engine::io
