#pragma once
// A small window on the virtual display with the renderer on it, over a UI fixture whose
// overlay canvas has its origin at the window's bottom-left corner.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TestPeers.h"

namespace testsupport {

class WindowFixture : public ::testing::Test, public UiFixture {
 protected:
  static constexpr int kSize = 200;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlRenderer> renderer;

  void SetUp() override {
    std::string why;
    if (!VirtualDisplay::Ensure(why)) GTEST_SKIP() << why;
    engine::SdlWindow::Options o;
    o.width = kSize;
    o.height = kSize;
    o.resizable = false;
    o.vsync = false;
    window = std::make_unique<engine::SdlWindow>(o);
    renderer = std::make_unique<engine::SdlRenderer>(window->renderer(), testpeers::ProjectRoot() / "content");
    renderer->SetFontFolders({"/usr/share/fonts/truetype/dejavu"});
    renderer->SetClearColor(engine::Color::Black());
    renderer->SyncScreenSize();
    e.Step();
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
  }
  // Lays the frame out and draws it, returning what it showed.
  engine::Picture Draw() {
    e.Step();
    engine::Picture p;
    renderer->DrawFrame(*e, &p);
    return p;
  }
  // Pixel (x, y) counted from the bottom-left, as the game places things.
  static std::uint32_t At(const engine::Picture& p, int x, int y) { return p.At(x, p.height - 1 - y); }
};

}  // namespace testsupport
