#pragma once
// Raw bytes as the codec and the file layer pass them around, and the error both raise when a
// stored text cannot be turned back into bytes or plain text.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Text that is not Base64, or cipher bytes that do not decrypt with the key. The message says
// what is wrong with the data, never what the data is.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::io
