#pragma once
// A virtual X display (Xvfb) for the window tests, started once per test process and set as
// DISPLAY; the tests skip when Xvfb is not installed. Sounds go to SDL's silent driver and
// drawing to its software renderer.
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/TestPeers.h"

namespace testsupport {

class VirtualDisplay {
 public:
  // True when a display is ready; `why` says what is missing otherwise.
  static bool Ensure(std::string& why) {
    static std::unique_ptr<VirtualDisplay> display;
    static std::string failure;
    if (!display && failure.empty()) {
      std::string xvfb = testpeers::FindProgram("Xvfb");
      if (xvfb.empty()) {
        failure = "Xvfb is not installed (tools/install-deps)";
      } else {
        display = std::make_unique<VirtualDisplay>(xvfb);
        if (display->name_.empty()) {
          failure = "Xvfb did not start: " + display->errors();
          display.reset();
        }
      }
    }
    why = failure;
    return display != nullptr;
  }

  explicit VirtualDisplay(const std::string& xvfb) {
    // -displayfd: Xvfb picks a free display number and writes it to its standard output.
    process_ = std::make_unique<testpeers::PeerProcess>(
        std::vector<std::string>{xvfb, "-displayfd", "1", "-screen", "0", "1920x1920x24", "-nolisten", "tcp"},
        dir_.path() / "xvfb.log");
    auto line = process_->ReadLine(std::chrono::seconds(10));
    if (!line || line->empty()) return;
    name_ = ":" + *line;
    ::setenv("DISPLAY", name_.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL's own renderer: exact pixels, and no GL driver loaded and unloaded behind our back.
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  std::string errors() const {
    std::ifstream log(dir_.path() / "xvfb.log");
    return std::string(std::istreambuf_iterator<char>(log), {});
  }

 private:
  testpeers::TempDir dir_;
  std::unique_ptr<testpeers::PeerProcess> process_;
  std::string name_;
};

}  // namespace testsupport
