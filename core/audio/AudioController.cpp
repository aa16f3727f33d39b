/*
 * Looks up a sound's entry by type and drives the source it names, while muting works separately
 * on whole groups of sources. Awake registers the controller as an engine service, which is how
 * instance finds it, and Start applies the stored switches to both groups.
 */
#include "core/audio/AudioController.h"

#include "core/audio/SoundSettings.h"
#include "engine/core/Engine.h"

namespace {
struct Instance {
  engine::Ref<AudioController> controller;
};
}  // namespace

AudioController* AudioController::instance() {
  auto* e = engine::Engine::CurrentOrNull();
  if (!e) return nullptr;
  auto* state = e->FindService<Instance>();
  return state ? state->controller.get() : nullptr;
}

void AudioController::Awake() {
  engine::Engine::Current().Service<Instance>().controller = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}

void AudioController::Start() {
  SetAudioSorucesStatus(SoundType::Sounds);
  SetAudioSorucesStatus(SoundType::Music);
}

const AudioClipData* AudioController::Find(AudioType type) const {
  // The first entry of a type wins; later duplicates are not reached.
  for (const AudioClipData& entry : audioClipDatas)
    if (entry.type == type) return &entry;
  return nullptr;
}

void AudioController::SetAudioSorucesStatus(SoundType type) {
  const bool on = SoundSettings::GetSoundStatus(type);
  for (const AudioSourceDatas& group : _AudioSorucesDatas) {
    if (group.Type != type) continue;
    for (const auto& ref : group.AudioSoruces)
      if (auto* source = ref.get()) source->SetMute(!on);
    // Just the first group of this type is handled, so all its sources belong in one record.
    return;
  }
}

void AudioController::UseSound(AudioType type) {
  const AudioClipData* entry = Find(type);
  if (!entry) return;
  // These stop before the source and clip are checked, so an entry lacking either still silences
  // them.
  for (const auto& ref : entry->sourcesToStop)
    if (auto* source = ref.get()) source->Stop();
  engine::AudioSource* source = entry->audioSource.get();
  if (!source) return;
  if (!entry->clip) {
    source->Stop();
    return;
  }
  // With resetOnRepeatedPlay false, asking for the clip already playing changes nothing; a
  // different clip on the same source replaces it and starts.
  if (!entry->resetOnRepeatedPlay && source->clip == entry->clip && source->isPlaying()) return;
  source->clip = entry->clip;
  source->Play();
}

void AudioController::StopSound(AudioType type) {
  const AudioClipData* entry = Find(type);
  if (!entry) return;
  for (const auto& ref : entry->sourcesToStop)
    if (auto* source = ref.get()) source->Stop();
  if (auto* source = entry->audioSource.get()) source->Stop();
}

void AudioController::ChangeSoundStatus(SoundType type) {
  // The record must flip first, since the next call reads the switch back from it.
  if (auto record = SoundSettings::Record()) record->ChangeSoundStatus(type);
  SetAudioSorucesStatus(type);
}
