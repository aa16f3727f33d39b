#pragma once
// DES: the stored form of a save record's text. DES-CBC with PKCS #7 padding, the key's bytes
// serving as key and initialisation vector, then Base64. Kept because every save file ever
// written has this form; it hides the saves from casual editing and secures nothing.
#include <string>

#include "engine/io/Bytes.h"

class DES {
 public:
  // Every call throws std::invalid_argument when the key is not 8 bytes.
  static std::string EncryptToBase64(const std::string& message, const std::string& key);
  // Throws engine::io::CodecError when the text is not Base64 or does not decrypt with the key.
  static std::string DecryptFromBase64(const std::string& base64, const std::string& key);
  static engine::io::Bytes Encrypt(const engine::io::Bytes& messageBytes, const engine::io::Bytes& passwordBytes);
  // The plain bytes as text; they are checked as UTF-8 when the text is read as JSON.
  static std::string Decrypt(const engine::io::Bytes& encryptedMessageBytes, const engine::io::Bytes& passwordBytes);
};
