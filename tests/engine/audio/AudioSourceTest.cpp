/*
 * Runs one source on engine time and checks its playing state and the calls kept by the recording
 * backend.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(AudioSource, PlaysUntilTheClipEndsRestartsOnPlayAndRecordsEveryCall) {
  testsupport::TestEngine t;
  auto* src = GameObject::Create("music")->AddComponent<AudioSource>();
  src->clip = std::make_shared<AudioClip>(AudioClip{"pop", "pop.wav", 0.1f});
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  t.RunFor(0.05);
  src->Play();  // from the start again
  // 0.13 s have now passed since the first play, longer than the 0.1 s clip, but only 0.08 s since
  // the restart.
  t.RunFor(0.08);
  EXPECT_TRUE(src->isPlaying());
  t.RunFor(0.03);
  EXPECT_FALSE(src->isPlaying());

  src->loop = true;
  src->Play();
  t.RunFor(0.5);
  EXPECT_TRUE(src->isPlaying());
  src->SetMute(true);
  EXPECT_TRUE(src->isPlaying());  // muting leaves it playing
  src->Stop();
  src->PlayOneShot(std::make_shared<AudioClip>(AudioClip{"ding", "", 0.2f}));
  auto* rec = AudioOutput::Get().recording();
  ASSERT_NE(rec, nullptr);
  // Two plays before looping and one with it; a loop coming round is not recorded as another play.
  EXPECT_EQ(rec->CountPlays("pop"), 3);
  EXPECT_EQ(rec->CountPlays("ding"), 1);
  std::vector<std::string> whats;
  for (auto& c : rec->Calls()) whats.push_back(c.what);
  EXPECT_EQ(whats, (std::vector<std::string>{"play", "play", "play", "mute", "stop", "oneshot"}));
}
