#include "engine/net/NetError.h"

#include <cstring>

namespace engine {

std::string SystemErrorText(const std::string& what, int err) {
  char buffer[256] = {};
  // The GNU strerror_r may return a static text instead of filling the buffer.
  const char* text = strerror_r(err, buffer, sizeof buffer);
  return what + ": " + (text ? text : "unknown error");
}

}  // namespace engine
