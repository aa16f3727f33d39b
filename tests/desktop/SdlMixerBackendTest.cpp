// The mixer on SDL's silent audio driver: sources own a channel, stop and mute it, and a clip
// that cannot be read stays silent with a warning.
#include "engine/audio/sdl/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

using namespace engine;

namespace {

class SdlMixerBackendTest : public ::testing::Test {
 protected:
  testsupport::TestEngine e;
  std::shared_ptr<SdlMixerBackend> mixer;
  // The content folder of these tests holds one generated clip.
  testpeers::TempDir content;
  void SetUp() override {
    std::string why;
    if (!testsupport::VirtualDisplay::Ensure(why)) GTEST_SKIP() << why;
    mixer = SdlMixerBackend::Open(content.path(), why);
    ASSERT_TRUE(mixer) << why;
    WriteTone(content.path() / "tone.wav", 2.0);
  }
  static void WriteTone(const std::filesystem::path& file, double seconds) {
    const int rate = 22050, n = static_cast<int>(rate * seconds);
    std::ofstream f(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + n * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(n * 2);
    for (int i = 0; i < n; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * ((i / 25) % 2 ? 1 : -1))));
  }
};

TEST_F(SdlMixerBackendTest, ASourcePlaysOnItsOwnChannelUntilStoppedOrReplaced) {
  AudioClip tone{"tone", "tone.wav", 2};
  mixer->Play(1, tone, false, 1);
  mixer->Play(2, tone, true, 0.5f);
  EXPECT_TRUE(mixer->IsPlaying(1));
  EXPECT_TRUE(mixer->IsPlaying(2));
  mixer->Stop(1);
  EXPECT_FALSE(mixer->IsPlaying(1));
  EXPECT_TRUE(mixer->IsPlaying(2));
  mixer->SetMuted(2, true);
  EXPECT_TRUE(mixer->IsPlaying(2));  // muted, not stopped
  mixer->Play(2, tone, false, 1);    // replaces its own sound
  EXPECT_TRUE(mixer->IsPlaying(2));
  mixer->PlayOneShot(3, tone, 1);
  EXPECT_FALSE(mixer->IsPlaying(3));  // a one-shot is nobody's channel
}

TEST_F(SdlMixerBackendTest, AClipThatCannotBeReadStaysSilentAndIsReportedOnce) {
  AudioClip lost{"lost", "sounds/none.wav", 1};
  mixer->Play(1, lost, false, 1);
  mixer->PlayOneShot(1, lost, 1);
  EXPECT_FALSE(mixer->IsPlaying(1));
  EXPECT_EQ(e.log().Count("the sound 'lost' cannot be read"), 1);
}

}  // namespace
