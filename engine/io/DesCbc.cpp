/*
 * Encrypts and decrypts whole messages with DES in CBC mode, adding and checking the padding
 * around DesCipher's block work. The chain buffer starts as a copy of the iv and is updated by
 * each cipher call, so consecutive calls continue one message and must run in text order.
 */
#include "engine/io/DesCbc.h"

#include <cstring>
#include <string>

#include "engine/io/Base64.h"
#include "engine/io/DesCipher.h"

namespace engine::io {

namespace {

void CheckKeyAndIv(const Bytes& key, const Bytes& iv) {
  if (key.size() != kDesBlockSize)
    throw std::invalid_argument("a DES key has 8 bytes, not " + std::to_string(key.size()));
  if (iv.size() != kDesBlockSize)
    throw std::invalid_argument("a DES initialisation vector has 8 bytes, not " + std::to_string(iv.size()));
}

// Gives 1 to 8, never 0: 13 bytes get 3 more, and 16 bytes get a full block of 8, so there is
// padding to read back whatever the length.
std::size_t PaddingOf(std::size_t plainSize) { return kDesBlockSize - plainSize % kDesBlockSize; }

// The plain text's last, partial block with its padding.
void PadLastBlock(std::uint8_t* block, const std::uint8_t* tail, std::size_t tailSize) {
  // An empty text may come with a null pointer, which memcpy must not be given even for zero
  // bytes.
  if (tailSize > 0) std::memcpy(block, tail, tailSize);
  std::memset(block + tailSize, static_cast<int>(kDesBlockSize - tailSize), kDesBlockSize - tailSize);
}

}  // namespace

Bytes DesCbcEncrypt(const Bytes& plain, const Bytes& key, const Bytes& iv) {
  CheckKeyAndIv(key, iv);
  const DesCipher cipher(key.data());
  const std::size_t whole = plain.size() - plain.size() % kDesBlockSize;
  Bytes out(plain.size() + PaddingOf(plain.size()));
  std::uint8_t chain[kDesBlockSize];
  std::memcpy(chain, iv.data(), kDesBlockSize);
  cipher.EncryptCbc(chain, whole, out.data(), plain.data());
  PadLastBlock(out.data() + whole, plain.data() + whole, plain.size() - whole);
  // Encrypts the padded block in place. For 13 bytes, whole is 8, and this block holds the last 5
  // bytes and three bytes of value 3.
  cipher.EncryptCbc(chain, kDesBlockSize, out.data() + whole, out.data() + whole);
  return out;
}

std::string DesCbcEncryptToBase64(std::string_view plain, const Bytes& key, const Bytes& iv) {
  CheckKeyAndIv(key, iv);
  const DesCipher cipher(key.data());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(plain.data());
  std::string out(Base64Length(plain.size() + PaddingOf(plain.size())), '\0');
  std::uint8_t chain[kDesBlockSize];
  std::memcpy(chain, iv.data(), kDesBlockSize);
  // Pieces of whole blocks and whole Base64 groups (a multiple of 24 bytes), small enough to
  // stay in the cache between the cipher and the encoder.
  constexpr std::size_t kPiece = 24 * 256;
  std::uint8_t piece[kPiece + kDesBlockSize];
  char* text = out.data();
  const std::size_t whole = plain.size() - plain.size() % kDesBlockSize;
  std::size_t at = 0;
  // Stopping while up to kPiece bytes remain leaves room in piece for the padded block. With whole
  // = 12296, two pieces of 6144 go out here and 8 bytes are left.
  for (; whole - at > kPiece; at += kPiece) {
    cipher.EncryptCbc(chain, kPiece, piece, bytes + at);
    Base64EncodeTo(text, piece, kPiece);
    text += Base64Length(kPiece);
  }
  // The rest of the whole blocks and the padded last block make the last piece.
  const std::size_t rest = whole - at;
  cipher.EncryptCbc(chain, rest, piece, bytes + at);
  PadLastBlock(piece + rest, bytes + whole, plain.size() - whole);
  cipher.EncryptCbc(chain, kDesBlockSize, piece + rest, piece + rest);
  // Only this last piece may have a length that is not a multiple of 3, so any '=' falls at the
  // end of the text.
  Base64EncodeTo(text, piece, rest + kDesBlockSize);
  return out;
}

Bytes DesCbcDecrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  CheckKeyAndIv(key, iv);
  // Even an empty text encrypts to one block, so empty input is refused; this also guarantees that
  // out.back() exists below.
  if (cipher.empty() || cipher.size() % kDesBlockSize != 0)
    throw CodecError("the encrypted data is not a whole number of blocks");
  std::uint8_t chain[kDesBlockSize];
  std::memcpy(chain, iv.data(), kDesBlockSize);
  Bytes out(cipher.size());
  DesCipher(key.data()).DecryptCbc(chain, cipher.size(), out.data(), cipher.data());
  const std::size_t pad = out.back();
  // The range is tested before the loop, which keeps its index inside the last block. A final byte
  // of 3 then requires the last three bytes to be 3.
  bool good = pad >= 1 && pad <= kDesBlockSize;
  for (std::size_t i = 0; good && i < pad; ++i) good = out[out.size() - 1 - i] == pad;
  if (!good) throw CodecError("the encrypted data does not decrypt with this key (bad padding)");
  out.resize(out.size() - pad);
  return out;
}

}  // namespace engine::io
