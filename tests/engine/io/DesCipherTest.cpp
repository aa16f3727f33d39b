// Our own DES must give exactly the bytes the system's DES library gives (every save file ever
// written was made by it), and read back what that library wrote.
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/io/Base64.h"
#include "engine/io/DesCbc.h"

namespace {

using engine::io::Base64Encode;
using engine::io::Bytes;
using engine::io::DesCbcDecrypt;
using engine::io::DesCbcEncrypt;
using engine::io::DesCbcEncryptToBase64;
using engine::io::ToBytes;

void ReferenceCbc(bool encrypt, const Bytes& key, const Bytes& iv, Bytes& data) {
  des_ctx ctx;
  (void)des_set_key(&ctx, key.data());  // weak keys are used as they are
  Bytes chain(iv);
  if (encrypt) {
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(), data.size(),
                data.data(), data.data());
  } else {
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, chain.data(), data.size(),
                data.data(), data.data());
  }
}

// PKCS #7 padding, then the library's DES-CBC.
Bytes ReferenceEncrypt(const Bytes& plain, const Bytes& key, const Bytes& iv) {
  Bytes data(plain);
  const std::size_t pad = 8 - plain.size() % 8;
  data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
  ReferenceCbc(true, key, iv, data);
  return data;
}

Bytes RandomBytes(std::size_t n, std::mt19937& random) {
  Bytes out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(random());
  return out;
}

struct KeyCase {
  const char* what;
  Bytes key;
  Bytes iv;
};

std::vector<KeyCase> Keys() {
  return {
      {"the game's key as key and iv", ToBytes("q7wz2kx9"), ToBytes("q7wz2kx9")},
      {"another key and iv", ToBytes("abcdefgh"), ToBytes("01234567")},
      {"a weak key", Bytes{1, 1, 1, 1, 1, 1, 1, 1}, Bytes(8, 0)},
      {"all bits set", Bytes(8, 0xff), Bytes(8, 0xff)},
      {"the same key with other parity bits", ToBytes("p6vz3jy8"), ToBytes("q7wz2kx9")},
  };
}

// Around the block size, around the pieces the Base64 form is made in (6,144 bytes), and a
// grid file's size.
constexpr std::size_t kLengths[] = {0,    1,    7,    8,    9,    15,   16,   17,   23,    24,   25,
                                    1000, 6135, 6136, 6143, 6144, 6145, 6152, 12288, 12300, 300'001};

TEST(DesCipher, EncryptsAsTheSystemLibraryDoes) {
  std::mt19937 random(20261226);
  for (const KeyCase& k : Keys())
    for (std::size_t n : kLengths) {
      const Bytes plain = RandomBytes(n, random);
      const Bytes expected = ReferenceEncrypt(plain, k.key, k.iv);
      ASSERT_EQ(DesCbcEncrypt(plain, k.key, k.iv), expected) << k.what << ", " << n << " bytes";
      const std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
      ASSERT_EQ(DesCbcEncryptToBase64(text, k.key, k.iv), Base64Encode(expected)) << k.what << ", " << n << " bytes";
    }
}

TEST(DesCipher, ReadsWhatTheSystemLibraryWrote) {
  std::mt19937 random(7);
  for (const KeyCase& k : Keys())
    for (std::size_t n : kLengths) {
      const Bytes plain = RandomBytes(n, random);
      ASSERT_EQ(DesCbcDecrypt(ReferenceEncrypt(plain, k.key, k.iv), k.key, k.iv), plain) << k.what << ", " << n;
    }
}

// Text as the saves hold it: the library's decryption of our bytes gives the text and its
// padding back.
TEST(DesCipher, TheSystemLibraryReadsWhatWeWrite) {
  const std::string text = R"({"_GridTilesForSave":[{"_Index":{"x":3,"y":1},"_ItemID":"Zażółć ✓"}]})";
  const Bytes key = ToBytes("q7wz2kx9");
  Bytes data = DesCbcEncrypt(ToBytes(text), key, key);
  ReferenceCbc(false, key, key, data);
  const std::size_t pad = data.back();
  ASSERT_TRUE(pad >= 1 && pad <= 8);
  EXPECT_EQ(std::string(data.begin(), data.end() - static_cast<std::ptrdiff_t>(pad)), text);
}

}  // namespace
