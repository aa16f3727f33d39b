/*
 * Checks the Base64 and DES-CBC helpers against fixed texts, by round trips and with input they
 * must refuse. Cipher bytes are compared in their Base64 form, so the known vectors exercise both
 * helpers together. Damaged data is reported as CodecError, while a key or IV of the wrong length
 * is an invalid_argument.
 */
#include <gtest/gtest.h>

#include "engine/io/Base64.h"
#include "engine/io/DesCbc.h"

namespace {

using engine::io::Base64Decode;
using engine::io::Base64Encode;
using engine::io::Bytes;
using engine::io::CodecError;
using engine::io::DesCbcDecrypt;
using engine::io::DesCbcEncrypt;
using engine::io::ToBytes;
using engine::io::ToString;

// Eight characters, the length DES needs, so the same bytes can serve as key and as IV.
const Bytes kKey = ToBytes("q7wz2kx9");

TEST(Base64, EncodesWithPaddingAndDecodesBack) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  // The lengths 0 to 6 cover each remainder of a division by three: one byte left over gives two
  // padding signs, two give one, and none gives no padding.
  for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                        Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64Encode(ToBytes(c.plain)), c.encoded) << c.plain;
    EXPECT_EQ(ToString(Base64Decode(c.encoded)), c.plain) << c.encoded;
  }
  // The two characters that differ between the standard and the URL alphabet.
  EXPECT_EQ(Base64Encode(Bytes{0xfb, 0xff}), "+/8=");
}

TEST(Base64, LongInputHasNoLineBreaks) {
  // 300 bytes become 400 characters, well past the 76 at which MIME encoders break a line.
  Bytes data(300, 0x41);
  EXPECT_EQ(Base64Encode(data).find('\n'), std::string::npos);
  EXPECT_EQ(Base64Decode(Base64Encode(data)), data);
}

TEST(Base64, RefusesTextOutsideTheAlphabetOrCutShort) {
  // In turn: a character outside the alphabet, two lengths that are not a multiple of four, a
  // letter after the padding, and the URL alphabet.
  for (const char* bad : {"Zm9v!", "Zm9vYg", "Zm9vY", "Zg=a", "-_8="})
    EXPECT_THROW(Base64Decode(bad), CodecError) << bad;
}

// Computed once with the system's openssl (des-cbc, key and IV "q7wz2kx9") and kept here.
TEST(DesCbc, MatchesKnownVectors) {
  struct Case {
    const char* plain;
    const char* base64;
  };
  for (const Case& c : {Case{R"({"startedTutorial":"","_completedTutorialsIds":[]})",
                             "9PjhtMdGdC1EKuadauAaLGDNqYIvpN7NRWJY+9X46xoeWVbyIPjE0yMoQGvjiHzwisLhT4hZ/sc="},
                        Case{"", "9v52U/oywZc="},  // empty text: one whole block of padding
                        Case{"12345678", "7hzvR/EeBCk5b0dXJS75VQ=="}}) {
    // Both directions are held against the fixed text, so a mistake shared by encryption and
    // decryption cannot cancel itself out.
    EXPECT_EQ(Base64Encode(DesCbcEncrypt(ToBytes(c.plain), kKey, kKey)), c.base64) << c.plain;
    EXPECT_EQ(ToString(DesCbcDecrypt(Base64Decode(c.base64), kKey, kKey)), c.plain) << c.base64;
  }
}

TEST(DesCbc, RoundTripsEveryLengthAroundTheBlockSize) {
  // Covers the empty text and the lengths just below, at and just above one and two blocks.
  for (std::size_t n = 0; n <= 17; ++n) {
    Bytes plain(n);
    // Gives every position a different byte, so swapped or lost bytes would show. The value wraps
    // at 256: index 7 gives 260, stored as 4.
    for (std::size_t i = 0; i < n; ++i) plain[i] = static_cast<std::uint8_t>(i * 37 + 1);
    Bytes cipher = DesCbcEncrypt(plain, kKey, kKey);
    // Padding adds 1 to 8 bytes and is there even when the text fills its blocks: 7 bytes become
    // 8, 8 become 16 and 17 become 24.
    EXPECT_EQ(cipher.size(), (n / 8 + 1) * 8) << n;
    EXPECT_EQ(DesCbcDecrypt(cipher, kKey, kKey), plain) << n;
  }
}

TEST(DesCbc, WrongKeyOrDamagedDataIsRefusedOrGarbled) {
  const std::string json = R"({"startedTutorial":"","_completedTutorialsIds":[]})";
  const Bytes cipher = DesCbcEncrypt(ToBytes(json), kKey, kKey);
  const Bytes other = ToBytes("abcdefgh");
  // A wrong key nearly always breaks the padding; when it happens not to, the text is not ours.
  try {
    EXPECT_NE(ToString(DesCbcDecrypt(cipher, other, other)), json);
  } catch (const CodecError&) {
  }
  // One byte short, the data is no longer made of whole blocks. Empty data is refused as well,
  // since even an empty text encrypts to one block.
  EXPECT_THROW(DesCbcDecrypt(Bytes(cipher.begin(), cipher.end() - 1), kKey, kKey), CodecError);
  EXPECT_THROW(DesCbcDecrypt(Bytes{}, kKey, kKey), CodecError);
  Bytes lastBlockBroken = cipher;
  // Changing the last cipher block garbles the block that holds the padding. Key and text are
  // fixed, so the outcome is the same in every run.
  lastBlockBroken.back() ^= 0x5a;
  EXPECT_THROW(DesCbcDecrypt(lastBlockBroken, kKey, kKey), CodecError);
}

TEST(DesCbc, KeyAndIvMustBeEightBytes) {
  // Five bytes as the key, then nine as the IV: each is checked by itself while the other is
  // right.
  EXPECT_THROW(DesCbcEncrypt(ToBytes("x"), ToBytes("short"), kKey), std::invalid_argument);
  EXPECT_THROW(DesCbcEncrypt(ToBytes("x"), kKey, ToBytes("ninebytes")), std::invalid_argument);
  EXPECT_THROW(DesCbcDecrypt(Bytes(8), ToBytes(""), kKey), std::invalid_argument);
}

}  // namespace
