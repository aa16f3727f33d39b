/*
 * Checks two scene components that sit on top of the audio controller: one that plays a sound
 * after a delay and one that switches a sound group on or off. Both are created in a build scope
 * with their fields filled in, and their effects are read from the recording backend, the stored
 * switches and the event handlers. The fixtures add one controller entry each, so a counted play
 * can be traced to the component under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioActivator.h"
#include "core/audio/OnOffSoundsButton.h"
#include "tests/core/audio/AudioFixture.h"

namespace {

using audiotest::AudioFixture;
using audiotest::Clip;
using engine::GameObject;

struct AudioActivatorTest : AudioFixture {
  AudioController* controller = Controller({Entry(AudioType::Dzwiek_happy, Clip("happy", 0.1f), effects)});

  AudioActivator* Activator(bool enableOnStart, float delay, bool active = true) {
    AudioActivator* a = nullptr;
    // The fields are set before the scope closes, so they are in place when the component starts.
    t->BuildScope([&] {
      a = GameObject::Create("Popup")->AddComponent<AudioActivator>();
      a->enableOnStart = enableOnStart;
      a->startDelay = delay;
      a->soundData.type = AudioType::Dzwiek_happy;
      a->soundData.active = active;
    });
    return a;
  }
  int Plays() const { return backend->CountPlays("happy"); }
};

TEST_F(AudioActivatorTest, PlaysAfterItsDelayWhenItStartsAndOnEachPermissionChangeWhileEnabled) {
  auto* activator = Activator(true, 0.5f);
  t.Step();
  EXPECT_EQ(Plays(), 0);
  // The delay is 0.5 seconds: one step and 0.45 seconds fall short of it, and 0.1 seconds more
  // pass it.
  t.RunFor(0.45);
  EXPECT_EQ(Plays(), 0);
  t.RunFor(0.1);
  EXPECT_EQ(Plays(), 1);

  AudioActions::SoundsPermissonChanged.Invoke();
  t.RunFor(0.6);
  EXPECT_EQ(Plays(), 2);

  activator->gameObject()->SetActive(false);
  // The change is missed while the object is inactive, and switching the object on again does not
  // play the sound either, so the count stays at 2.
  AudioActions::SoundsPermissonChanged.Invoke();
  activator->gameObject()->SetActive(true);
  t.RunFor(0.6);
  EXPECT_EQ(Plays(), 2);
  AudioActions::SoundsPermissonChanged.Invoke();  // listening once again, not twice
  t.RunFor(0.6);
  EXPECT_EQ(Plays(), 3);
}

TEST_F(AudioActivatorTest, WithoutEnableOnStartOnlyAnExplicitActivationPlaysAndAnInactiveSoundStaysQuiet) {
  auto* manual = Activator(false, 0);
  t.RunFor(0.2);
  AudioActions::SoundsPermissonChanged.Invoke();
  t.RunFor(0.2);
  EXPECT_EQ(Plays(), 0);
  // With a delay of 0 the sound plays inside the call, without a step.
  manual->ActivateSound();
  EXPECT_EQ(Plays(), 1);

  auto* muted = Activator(true, 0, /*active=*/false);
  t.RunFor(0.2);
  muted->ActivateSound();
  EXPECT_EQ(Plays(), 1);

  // Stopping goes through whether the sound is active or not.
  effects->clip = Clip("happy", 5);
  // The clip lasts five seconds, so it cannot have run out by itself when the stop is checked.
  effects->Play();
  muted->soundData.StopSound();
  EXPECT_FALSE(effects->isPlaying());
}

struct OnOffSoundsButtonTest : AudioFixture {
  AudioController* controller = Controller({Entry(AudioType::Wszytkie_przyciski, Clip("click"), buttons)});
  GameObject* onLook = GameObject::Create("On");
  GameObject* offLook = GameObject::Create("Off");
  std::vector<std::string> journal;

  OnOffSoundsButton* Button(SoundType group) {
    OnOffSoundsButton* b = nullptr;
    t->BuildScope([&] {
      b = GameObject::Create("MusicToggle")->AddComponent<OnOffSoundsButton>();
      b->soundType = group;
      b->onSettings = onLook;
      b->offSettings = offLook;
      b->OnButtonClicked.Add([this] { Note("on look pressed"); });
      b->OffButtonClicked.Add([this] { Note("off look pressed"); });
    });
    return b;
  }
  void Note(const std::string& what) {
    // Looks at the backend at the moment the event is raised, which records whether a click had
    // been heard by then.
    journal.push_back(what + (backend->CountPlays("click") ? " after click sound" : ""));
  }
};

TEST_F(OnOffSoundsButtonTest, ShowsTheStoredStateWhenCreated) {
  for (bool on : {true, false}) {
    // With the stored switches cleared, Music reads as on; the second pass flips it once to get
    // the off state.
    Switches().soundSaveDatas.clear();
    Switches().GetSoundStatus(SoundType::Music);
    if (!on) Switches().ChangeSoundStatus(SoundType::Music);
    Button(SoundType::Music);
    EXPECT_EQ(onLook->activeSelf(), on);
    EXPECT_EQ(offLook->activeSelf(), !on);
  }
}

TEST_F(OnOffSoundsButtonTest, ClickFlipsTheGroupRaisesTheEventOfThePressedLookThenPlaysItsSound) {
  auto* button = Button(SoundType::Music);
  t.Step();
  // Drops the writes requested while the controller started, leaving only the one the click
  // causes.
  writes.clear();

  button->OnClick();
  EXPECT_FALSE(Switches().GetSoundStatus(SoundType::Music));
  EXPECT_TRUE(music->mute());
  EXPECT_EQ(writes, std::vector<SaveFileId>{SaveFileId::PlayerData});
  EXPECT_EQ(backend->CountPlays("click"), 1);
  // The looks change only through the scene's handlers of the two events.
  EXPECT_TRUE(onLook->activeSelf());
  EXPECT_FALSE(offLook->activeSelf());

  button->OnClick();
  EXPECT_TRUE(Switches().GetSoundStatus(SoundType::Music));
  EXPECT_FALSE(music->mute());
  // The first entry proves the order: its event came before the click sound. The second carries
  // the suffix because the first click is still in the count.
  EXPECT_EQ(journal, (std::vector<std::string>{"on look pressed", "off look pressed after click sound"}));
}

TEST_F(OnOffSoundsButtonTest, WithoutAPlayerTheClickStillKeepsTheSwitch) {
  engine::Object::Destroy(controller->gameObject());
  // The destroyed controller is gone after this step, so the click below has no player to go
  // through.
  t.Step();
  ASSERT_EQ(AudioController::instance(), nullptr);
  auto* button = Button(SoundType::Sounds);
  button->OnClick();
  EXPECT_FALSE(Switches().GetSoundStatus(SoundType::Sounds));
  EXPECT_EQ(journal, std::vector<std::string>{"on look pressed"});
}

}  // namespace
