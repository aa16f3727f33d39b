#pragma once
// The one exception type of the socket layer: a failed lookup, socket call or send. Its text
// names what failed and why, so a caller can log it as it is.
#include <stdexcept>
#include <string>

namespace engine {

class NetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "what: the system's reason" for the errno value `err`.
std::string SystemErrorText(const std::string& what, int err);

}  // namespace engine
