/*
 * Plays and stops sounds on two paths: AudioClipData acts on its own source directly, while
 * AudioSoundData passes its type to the controller. With no source or controller the calls do
 * nothing.
 */
#include "core/audio/AudioClipData.h"

#include "core/audio/AudioController.h"

namespace {
constexpr engine::Color kMissing{1, 0, 0, 1};
constexpr engine::Color kPresent{0, 1, 0, 1};
}  // namespace

void AudioClipData::PlaySound() const {
  if (auto* source = audioSource.get()) source->PlayOneShot(clip);
}

void AudioClipData::StopSound() const {
  if (auto* source = audioSource.get()) source->Stop();
}

engine::Color AudioClipData::GetAudioSourceColor() const { return audioSource ? kPresent : kMissing; }

engine::Color AudioClipData::GetAudioClipColor() const { return clip ? kPresent : kMissing; }

void AudioSoundData::ActivateSound() const {
  // An inactive sound doesn't reach the controller, so its entry's sourcesToStop play on too.
  if (!active) return;
  if (auto* controller = AudioController::instance()) controller->UseSound(type);
}

void AudioSoundData::StopSound() const {
  if (auto* controller = AudioController::instance()) controller->StopSound(type);
}
