// Which renderer the window draws with: the setting's words, what "auto" settles on, and how a
// GPU is told from none.
#include "engine/render/RenderDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/render/SdlWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/TestPeers.h"

using namespace engine;

namespace {

// Only "auto" looks at the GPU flag. A named renderer wins over it, so "accelerated" without a GPU
// stays Accelerated instead of falling back to Software.
TEST(RenderDriverTest, AutoDrawsInSoftwareOnlyWithoutAGpuAndAnAskedRendererIsKept) {
  struct Case {
    const char* setting;
    bool gpu;
    RenderDriver chosen;
  };
  for (const Case& c : {Case{"auto", false, RenderDriver::Software}, Case{"auto", true, RenderDriver::Accelerated},
                        Case{"software", true, RenderDriver::Software},
                        Case{"accelerated", false, RenderDriver::Accelerated}}) {
    const RenderDriver asked = ParseRenderDriver(c.setting);
    // The name must read back as the very word that was parsed, "auto" included, so parser and
    // printer have to change together.
    EXPECT_STREQ(RenderDriverName(asked), c.setting);
    EXPECT_EQ(ChooseRenderDriver(asked, c.gpu), c.chosen) << c.setting << " " << c.gpu;
  }
  // Matching is exact: a capital letter or a trailing blank already throws, with no quiet fallback
  // to "auto".
  for (const char* wrong : {"", "Software", "opengl", "auto "}) EXPECT_THROW(ParseRenderDriver(wrong), std::invalid_argument) << wrong;
}

TEST(RenderDriverTest, AGpuIsARenderNodeNotACardNodeNorAMissingFolder) {
  testpeers::TempDir dri;
  // A folder that does not exist has to answer false; an exception here would fail the test.
  EXPECT_FALSE(HasGpuRenderNode(dri.path() / "none"));
  std::ofstream(dri.path() / "card0").put('x');  // a display controller alone draws nothing
  EXPECT_FALSE(HasGpuRenderNode(dri.path()));
  // card0 is still there, so the added renderD128 alone turns the answer. A plain one-byte file is
  // enough for that.
  std::ofstream(dri.path() / "renderD128").put('x');
  EXPECT_TRUE(HasGpuRenderNode(dri.path()));
}

TEST(RenderDriverTest, AWindowAskedForSoftwareDrawsInSoftwareAndSaysSo) {
  std::string why;
  if (!testsupport::VirtualDisplay::Ensure(why)) GTEST_SKIP() << why;
  SdlWindow::Options o;
  o.width = o.height = 64;
  o.driver = RenderDriver::Software;
  SdlWindow window(o);
  EXPECT_EQ(window.driver(), RenderDriver::Software);
}

}  // namespace
