/*
 * Checks which sound types count as music and how a controller assembled by the scene builder
 * behaves. The builder gets pairs of type and clip and returns a root object with the controller
 * and its audio sources below it. The tests judge it by play counts and by the state of those
 * sources.
 */
#include "core/audio/builders/AudioControllerBuilder.h"

#include <gtest/gtest.h>

#include <set>

#include "core/audio/MusicTracks.h"
#include "tests/core/audio/AudioFixture.h"

namespace {

using audiotest::AudioFixture;
using audiotest::Clip;

TEST(MusicTracks, AreTheWorldAndEventTracksOnly) {
  const std::set<int> music = {26, 27, 28, 29, 30, 69, 70, 72, 73, 77, 78, 79, 80, 82};
  // Runs through the values 0 to 82, so an extra track fails as well as a missing one: 81 must be
  // false between 80 and 82.
  for (int i = 0; i <= 82; ++i) EXPECT_EQ(IsMusicTrack(static_cast<AudioType>(i)), music.count(i) == 1) << i;
}

using AudioControllerBuilderTest = AudioFixture;

TEST_F(AudioControllerBuilderTest, WorldMusicCarriesOnClicksDoNotCutSoundsAndSoundsWithoutClipsAreSilent) {
  auto* root = Game::SceneBuilders::BuildAudioController({
      {AudioType::Muzyka_house, Clip("house", 30)},
      {AudioType::Wszytkie_przyciski, Clip("click", 0.2f)},
      {AudioType::Zmergownaie_przedmiotu, Clip("merge", 0.5f)},
      {AudioType::Wybuch_bomby, nullptr},
  });
  auto* controller = root->GetComponent<AudioController>();
  ASSERT_EQ(AudioController::instance(), controller);
  // Four pairs went in, but the one with a null clip gets no entry.
  EXPECT_EQ(controller->audioClipDatas.size(), 3u);
  auto* musicSource = root->transform()->Find("Music")->gameObject()->GetComponent<engine::AudioSource>();
  t.Step();

  controller->UseSound(AudioType::Muzyka_house);
  t.RunFor(0.5);
  controller->UseSound(AudioType::Muzyka_house);  // a world set up again keeps its music going
  EXPECT_EQ(backend->CountPlays("house"), 1);
  EXPECT_TRUE(musicSource->loop);

  controller->UseSound(AudioType::Zmergownaie_przedmiotu);
  controller->UseSound(AudioType::Wszytkie_przyciski);
  controller->UseSound(AudioType::Wybuch_bomby);
  int playing = 0;
  for (auto* s : root->GetComponentsInChildren<engine::AudioSource>()) playing += s->isPlaying() ? 1 : 0;
  // Music, merge and click sound together, so they need three separate sources; the bomb has no
  // clip and adds nothing.
  EXPECT_EQ(playing, 3);

  controller->ChangeSoundStatus(SoundType::Music);
  EXPECT_TRUE(musicSource->mute());
  for (auto* s : root->GetComponentsInChildren<engine::AudioSource>()) {
    if (s != musicSource) {
      EXPECT_FALSE(s->mute()) << s->name();
    }
  }
}

}  // namespace
