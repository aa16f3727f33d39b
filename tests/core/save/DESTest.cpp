/*
 * Checks DES text encryption against a fixed stored form, through round trips and with unsuitable
 * keys. The fixed form guards the format itself, which a round trip alone could not notice
 * changing.
 */
#include "core/save/DES.h"

#include <gtest/gtest.h>

namespace {

// The stored form of a new tutorial record under the default key (computed once with openssl).
constexpr const char* kTutorialText = R"({"startedTutorial":"","_completedTutorialsIds":[]})";
constexpr const char* kTutorialStored = "9PjhtMdGdC1EKuadauAaLGDNqYIvpN7NRWJY+9X46xoeWVbyIPjE0yMoQGvjiHzwisLhT4hZ/sc=";

TEST(DES, StoredFormOfTheNewTutorialRecord) {
  EXPECT_EQ(DES::EncryptToBase64(kTutorialText, "q7wz2kx9"), kTutorialStored);
  EXPECT_EQ(DES::DecryptFromBase64(kTutorialStored, "q7wz2kx9"), kTutorialText);
}

TEST(DES, TextRoundTripsAsUtf8Bytes) {
  const std::string text = "{\"name\":\"Zażółć gęślą jaźń ✓\",\"n\":1}";
  EXPECT_EQ(DES::DecryptFromBase64(DES::EncryptToBase64(text, "abcdefgh"), "abcdefgh"), text);
  // The same round trip on raw bytes, without the Base64 step.
  const auto bytes = DES::Encrypt(engine::io::ToBytes(text), engine::io::ToBytes("abcdefgh"));
  EXPECT_EQ(DES::Decrypt(bytes, engine::io::ToBytes("abcdefgh")), text);
}

TEST(DES, AnotherKeyDoesNotGiveTheText) {
  // Decrypting with another key may throw CodecError or yield different text; either outcome
  // passes.
  try {
    EXPECT_NE(DES::DecryptFromBase64(kTutorialStored, "abcdefgh"), kTutorialText);
  } catch (const engine::io::CodecError&) {
  }
}

TEST(DES, KeyThatIsNotEightBytesIsRefusedBeforeTheData) {
  EXPECT_THROW(DES::EncryptToBase64("{}", "q7wz2kx"), std::invalid_argument);
  EXPECT_THROW(DES::DecryptFromBase64(kTutorialStored, "q7wz2kx9q"), std::invalid_argument);
  // Both arguments are bad; invalid_argument shows the key length is checked before the Base64 is
  // decoded.
  EXPECT_THROW(DES::DecryptFromBase64("not base64!", ""), std::invalid_argument);
}

}  // namespace
