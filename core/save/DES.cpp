/*
 * Converts save text to and from its stored form through the engine's codec. The same password
 * bytes are passed twice, as key and as initialisation vector, so equal text under an equal key
 * gives equal output.
 */
#include "core/save/DES.h"

#include "engine/io/Base64.h"
#include "engine/io/DesCbc.h"

using engine::io::Bytes;

std::string DES::EncryptToBase64(const std::string& message, const std::string& key) {
  const Bytes password = engine::io::ToBytes(key);
  return engine::io::DesCbcEncryptToBase64(message, password, password);
}

std::string DES::DecryptFromBase64(const std::string& base64, const std::string& key) {
  const Bytes password = engine::io::ToBytes(key);
  // The size is counted in bytes, not characters: a UTF-8 key of eight letters with one "ł" has 9
  // and is refused.
  if (password.size() != engine::io::kDesBlockSize)  // before the data, so a bad key is never taken for bad data
    throw std::invalid_argument("a save key has 8 bytes, not " + std::to_string(password.size()));
  return Decrypt(engine::io::Base64Decode(base64), password);
}

Bytes DES::Encrypt(const Bytes& messageBytes, const Bytes& passwordBytes) {
  return engine::io::DesCbcEncrypt(messageBytes, passwordBytes, passwordBytes);
}

std::string DES::Decrypt(const Bytes& encryptedMessageBytes, const Bytes& passwordBytes) {
  return engine::io::ToString(engine::io::DesCbcDecrypt(encryptedMessageBytes, passwordBytes, passwordBytes));
}
