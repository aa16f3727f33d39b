#include "engine/io/DesCbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <string>

namespace engine::io {

namespace {

void CheckKeyAndIv(const Bytes& key, const Bytes& iv) {
  if (key.size() != DES_KEY_SIZE)
    throw std::invalid_argument("a DES key has 8 bytes, not " + std::to_string(key.size()));
  if (iv.size() != DES_BLOCK_SIZE)
    throw std::invalid_argument("a DES initialisation vector has 8 bytes, not " + std::to_string(iv.size()));
}

// The cipher calls with the exact signature nettle expects, rather than a cast function pointer.
void EncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

des_ctx MakeContext(const Bytes& key) {
  des_ctx ctx;
  // A weak key still works; old files may have been written with one, so it is not refused.
  (void)des_set_key(&ctx, key.data());
  return ctx;
}

}  // namespace

Bytes DesCbcEncrypt(const Bytes& plain, const Bytes& key, const Bytes& iv) {
  CheckKeyAndIv(key, iv);
  des_ctx ctx = MakeContext(key);
  const std::size_t pad = kDesBlockSize - plain.size() % kDesBlockSize;
  // Padded and encrypted in one buffer: a large grid file is megabytes, copied once only.
  Bytes out;
  out.reserve(plain.size() + pad);
  out.assign(plain.begin(), plain.end());
  out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
  Bytes chain(iv);
  cbc_encrypt(&ctx, EncryptBlocks, DES_BLOCK_SIZE, chain.data(), out.size(), out.data(), out.data());
  return out;
}

Bytes DesCbcDecrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  CheckKeyAndIv(key, iv);
  if (cipher.empty() || cipher.size() % kDesBlockSize != 0)
    throw CodecError("the encrypted data is not a whole number of blocks");
  des_ctx ctx = MakeContext(key);
  Bytes chain(iv);
  Bytes out(cipher.size());
  cbc_decrypt(&ctx, DecryptBlocks, DES_BLOCK_SIZE, chain.data(),
              cipher.size(), out.data(), cipher.data());
  const std::size_t pad = out.back();
  bool good = pad >= 1 && pad <= kDesBlockSize;
  for (std::size_t i = 0; good && i < pad; ++i) good = out[out.size() - 1 - i] == pad;
  if (!good) throw CodecError("the encrypted data does not decrypt with this key (bad padding)");
  out.resize(out.size() - pad);
  return out;
}

}  // namespace engine::io
