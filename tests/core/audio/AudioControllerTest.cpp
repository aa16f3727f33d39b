/*
 * Exercises the audio controller directly: creating and storing the group switches, muting,
 * repeated plays and stopping other sources. The fixture supplies three sources, with music in one
 * group and effects and buttons in the other, and entries tie sound types to clips and sources. A
 * controller starts on the next frame, so tests that rely on its start step the engine once before
 * using it. Results are read from the sources, the saved switches and the recorded backend calls.
 */
#include "core/audio/AudioController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/core/audio/AudioFixture.h"

namespace {

using audiotest::AudioFixture;
using audiotest::Clip;

using AudioControllerTest = AudioFixture;

TEST_F(AudioControllerTest, FirstStartCreatesSoundsThenMusicSwitchesOnAndAsksForAPlayerWriteAfterEach) {
  auto* controller = Controller({});
  EXPECT_EQ(AudioController::instance(), controller);
  // Creating the controller stores nothing; the switches appear when it starts in the step below.
  EXPECT_TRUE(Switches().soundSaveDatas.empty());
  t.Step();
  ASSERT_EQ(Switches().soundSaveDatas.size(), 2u);
  EXPECT_EQ(Switches().soundSaveDatas[0]->type, SoundType::Sounds);
  EXPECT_EQ(Switches().soundSaveDatas[1]->type, SoundType::Music);
  EXPECT_TRUE(Switches().soundSaveDatas[0]->isOn);
  EXPECT_TRUE(Switches().soundSaveDatas[1]->isOn);
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::PlayerData, SaveFileId::PlayerData}));
  // The save gate is closed until the tutorials open it, so nothing reached the disk.
  EXPECT_FALSE(std::filesystem::exists(t.dataDir() / "userPreferences.dat"));
  EXPECT_FALSE(music->mute());
  EXPECT_FALSE(effects->mute());
  EXPECT_EQ(controller->gameObject()->scene(), t->scenes.persistentScene());  // survives scene changes
}

TEST_F(AudioControllerTest, MusicSwitchMutesOnlyMusicSourcesKeepsThemPlayingAndSurvivesAReload) {
  // Opens the save gate so that the switch is written out and can be read back by Load further
  // down.
  prefs->canSave(true);
  auto* controller = Controller({Entry(AudioType::Muzyka_house, Clip("house", 60), music),
                                 // A sound whose entry names the music source goes quiet with the music.
                                 Entry(AudioType::Przycisk_zamknij, Clip("close"), music)});
  t.Step();
  controller->UseSound(AudioType::Muzyka_house);
  controller->ChangeSoundStatus(SoundType::Music);
  EXPECT_TRUE(music->mute());
  // A muted source keeps running, so the music goes on from where it has got to when it is
  // switched on again.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(effects->mute());
  EXPECT_FALSE(buttons->mute());
  EXPECT_FALSE(Switches().GetSoundStatus(SoundType::Music));
  // Playing a sound through the muted source must not unmute it.
  controller->UseSound(AudioType::Przycisk_zamknij);
  EXPECT_TRUE(music->mute());

  controller->ChangeSoundStatus(SoundType::Music);
  EXPECT_FALSE(music->mute());
  // Third change in a row: on, off, on, off. The switch is left off for the reload.
  controller->ChangeSoundStatus(SoundType::Music);

  // The next run reads the switch back and applies it when its controller starts.
  prefs->Load();
  EXPECT_FALSE(Switches().GetSoundStatus(SoundType::Music));
  EXPECT_TRUE(Switches().GetSoundStatus(SoundType::Sounds));
  // Unmuted by hand, so the mute seen at the end can only come from the next controller's start.
  music->SetMute(false);
  engine::Object::Destroy(controller->gameObject());
  // Lets the old controller go before the next one is created and takes over as the instance.
  t.Step();
  auto* next = Controller({});
  t.Step();
  EXPECT_EQ(AudioController::instance(), next);
  EXPECT_TRUE(music->mute());
  EXPECT_FALSE(effects->mute());
}

TEST_F(AudioControllerTest, GroupWithoutSourcesMutesNothingButItsSwitchIsStillKept) {
  // Only the music group is set up, so flipping Sounds finds no sources to mute, yet the stored
  // switch must still change.
  auto* controller = Controller({}, /*withSoundsGroup=*/false);
  t.Step();
  controller->ChangeSoundStatus(SoundType::Sounds);
  EXPECT_FALSE(Switches().GetSoundStatus(SoundType::Sounds));
  EXPECT_FALSE(effects->mute());
  EXPECT_FALSE(music->mute());
}

TEST_F(AudioControllerTest, RepeatedPlayRestartsOrLetsTheClipPlayOnAsItsEntrySays) {
  auto merge = Clip("merge", 1), select = Clip("select", 1), other = Clip("other", 1);
  // The last argument decides what a repeat does: merge starts over, select is left to play on.
  auto* controller = Controller({Entry(AudioType::Zmergownaie_przedmiotu, merge, effects, true),
                                 Entry(AudioType::Zaznaczenie_przedmiotu, select, buttons, false)});
  t.Step();

  controller->UseSound(AudioType::Zmergownaie_przedmiotu);
  t.RunFor(0.25);
  controller->UseSound(AudioType::Zmergownaie_przedmiotu);
  EXPECT_EQ(backend->CountPlays("merge"), 2);
  EXPECT_FLOAT_EQ(effects->time(), 0);  // from the start again

  controller->UseSound(AudioType::Zaznaczenie_przedmiotu);
  t.RunFor(0.25);
  controller->UseSound(AudioType::Zaznaczenie_przedmiotu);
  EXPECT_EQ(backend->CountPlays("select"), 1);
  // The source stands at about 0.25 seconds; a restart would have put it back to 0.
  EXPECT_GT(buttons->time(), 0.2f);  // played on

  // It only plays on while that same clip is still playing on its source.
  t.RunFor(1.0);
  // The second that has passed is more than the 0.75 seconds left of the clip, so this call has to
  // start it anew.
  controller->UseSound(AudioType::Zaznaczenie_przedmiotu);
  EXPECT_EQ(backend->CountPlays("select"), 2);
  // The source is busy with another clip, so the request counts as a new play and puts select back
  // on it.
  buttons->clip = other;
  buttons->Play();
  controller->UseSound(AudioType::Zaznaczenie_przedmiotu);
  EXPECT_EQ(backend->CountPlays("select"), 3);
  EXPECT_EQ(buttons->clip, select);
}

TEST_F(AudioControllerTest, StopsListedSourcesFirstAndAnEntryWithoutAClipStopsItsSource) {
  auto* controller = Controller({
      Entry(AudioType::Muzyka_beach, Clip("beach", 60), music, true, {effects}),
      Entry(AudioType::Muzyka_beach, Clip("second entry", 60), music),  // only the first one counts
      Entry(AudioType::Pusty_dzwiek_do_testow, nullptr, buttons, true, {effects}),
      Entry(AudioType::Wybuch_bomby, Clip("boom"), effects, true, {music}),
  });
  t.Step();
  effects->clip = Clip("pop");
  effects->Play();
  // The entry lists effects as a source to stop, so the pop ends before the music begins.
  controller->UseSound(AudioType::Muzyka_beach);
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(backend->CountPlays("second entry"), 0);

  buttons->clip = Clip("click");
  buttons->Play();
  effects->Play();
  // Forgets earlier calls, so the loop below sees only what the entry without a clip causes.
  backend->Clear();
  controller->UseSound(AudioType::Pusty_dzwiek_do_testow);
  EXPECT_FALSE(buttons->isPlaying());
  EXPECT_FALSE(effects->isPlaying());
  for (const auto& call : backend->Calls()) EXPECT_EQ(call.what, "stop");

  controller->UseSound(AudioType::Wybuch_bomby);  // stops the music first
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(effects->isPlaying());
  music->Play();
  // Stopping covers the listed sources too: the entry plays on effects, but the music it names is
  // stopped as well.
  controller->StopSound(AudioType::Wybuch_bomby);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(effects->isPlaying());

  backend->Clear();
  controller->UseSound(AudioType::Happy_Lama);  // no entry
  // For a type without an entry, neither playing nor stopping reaches the backend.
  controller->StopSound(AudioType::Happy_Lama);
  EXPECT_TRUE(backend->Calls().empty());
}

}  // namespace
