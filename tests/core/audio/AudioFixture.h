#pragma once
// A fresh engine with the real save façade (its gate closed unless a test opens it), a note of
// every player-file write the records ask for, three audio sources and helpers to build the
// sound player the way a scene builder does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AudioActions.h"
#include "core/audio/AudioController.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/RecordFileWriter.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

namespace audiotest {

inline engine::AudioClipPtr Clip(const std::string& name, float seconds = 1.0f) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, name + ".wav", seconds});
}

struct AudioFixture : ::testing::Test {
  testsupport::TestEngine t;
  UserPreferences* prefs = UserPreferences::Instance();
  std::vector<SaveFileId> writes;
  engine::RecordingAudioBackend* backend = engine::AudioOutput::Get().recording();
  engine::AudioSource* music = Source("Music");
  engine::AudioSource* effects = Source("Effects");
  engine::AudioSource* buttons = Source("Buttons");

  AudioFixture() {
    auto& writer = t->Service<RecordFileWriter>();
    writer.write = [this, inner = writer.write](SaveFileId file) {
      writes.push_back(file);
      if (inner) inner(file);
    };
  }
  ~AudioFixture() override { AudioActions::ClearAll(); }

  static engine::AudioSource* Source(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
  }
  SoundSaveData& Switches() { return *prefs->playerData()->soundSaveData; }

  static AudioClipData Entry(AudioType type, engine::AudioClipPtr clip, engine::AudioSource* source,
                             bool resetOnRepeatedPlay = true, std::vector<engine::AudioSource*> toStop = {}) {
    AudioClipData d;
    d.type = type;
    d.clip = std::move(clip);
    d.audioSource = source;
    d.resetOnRepeatedPlay = resetOnRepeatedPlay;
    for (auto* s : toStop) d.sourcesToStop.emplace_back(s);
    return d;
  }

  // A controller with Music = {music} and Sounds = {effects, buttons}; it starts on the next frame.
  AudioController* Controller(std::vector<AudioClipData> entries, bool withSoundsGroup = true) {
    AudioController* c = nullptr;
    t->BuildScope([&] {
      c = engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
      c->audioClipDatas = std::move(entries);
      AudioSourceDatas musicGroup;
      musicGroup.Type = SoundType::Music;
      musicGroup.AudioSoruces = {music};
      c->_AudioSorucesDatas.push_back(musicGroup);
      if (withSoundsGroup) {
        AudioSourceDatas soundsGroup;
        soundsGroup.Type = SoundType::Sounds;
        soundsGroup.AudioSoruces = {effects, buttons};
        c->_AudioSorucesDatas.push_back(soundsGroup);
      }
    });
    return c;
  }
};

}  // namespace audiotest
