#pragma once
// Which of SDL's renderers the window draws with (setting "render.driver"). Without a GPU, SDL's
// OpenGL renderer runs on Mesa's CPU emulation, which costs about 80 MiB before the first frame
// and more cores than SDL's own software renderer; so "auto" draws in software where the
// machine shows no GPU render node. The choice is made before any GL context exists: a context
// opened only to look leaves its driver loaded for good.
#include <filesystem>
#include <string_view>

namespace engine {

enum class RenderDriver { Auto, Software, Accelerated };

// "auto", "software" or "accelerated"; throws std::invalid_argument for anything else.
RenderDriver ParseRenderDriver(std::string_view text);
const char* RenderDriverName(RenderDriver driver);

// True when `dri` holds a GPU render node (renderD128, ...).
bool HasGpuRenderNode(const std::filesystem::path& dri = "/dev/dri");

// What the window draws with: Software or Accelerated, never Auto.
RenderDriver ChooseRenderDriver(RenderDriver asked, bool gpuRenderNode);

}  // namespace engine
