/*
 * Turns the render driver setting into a value and back, and settles Auto by whether the device
 * folder holds a GPU render node.
 */
#include "engine/render/RenderDriver.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

RenderDriver ParseRenderDriver(std::string_view text) {
  if (text == "auto") return RenderDriver::Auto;
  if (text == "software") return RenderDriver::Software;
  if (text == "accelerated") return RenderDriver::Accelerated;
  // The match is exact: "Software" or an empty text throws as well.
  throw std::invalid_argument("\"" + std::string(text) + "\" is none of auto, software, accelerated");
}

const char* RenderDriverName(RenderDriver driver) {
  switch (driver) {
    case RenderDriver::Software: return "software";
    case RenderDriver::Accelerated: return "accelerated";
    case RenderDriver::Auto: break;
  }
  return "auto";
}

bool HasGpuRenderNode(const std::filesystem::path& dri) {
  std::error_code ec;
  // A folder that is missing or cannot be read sets ec, which ends the loop: the answer is then
  // false, not an exception.
  for (std::filesystem::directory_iterator it(dri, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

RenderDriver ChooseRenderDriver(RenderDriver asked, bool gpuRenderNode) {
  if (asked != RenderDriver::Auto) return asked;
  return gpuRenderNode ? RenderDriver::Accelerated : RenderDriver::Software;
}

}  // namespace engine
