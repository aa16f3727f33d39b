/*
 * Leads a direct call, the start and a change of the sound permission to the same sound; the last
 * two pass through PlayIfEnabledOnStart, so enableOnStart gates both and the delay applies again.
 */
#include "core/audio/AudioActivator.h"

#include "core/AudioActions.h"
#include "engine/core/Math.h"

void AudioActivator::ActivateSound() { soundData.ActivateSound(); }

void AudioActivator::OnEnable() { AudioActions::SoundsPermissonChanged.Add(this, &AudioActivator::OnSoundsPermissonChanged); }

void AudioActivator::OnDisable() {
  AudioActions::SoundsPermissonChanged.Remove(this, &AudioActivator::OnSoundsPermissonChanged);
}

void AudioActivator::Start() { PlayIfEnabledOnStart(); }

void AudioActivator::OnSoundsPermissonChanged() { PlayIfEnabledOnStart(); }

void AudioActivator::PlayIfEnabledOnStart() {
  if (enableOnStart) StartRoutine(PlayAfterDelay());
}

engine::Routine AudioActivator::PlayAfterDelay() {
  // Clamped at use: 90 waits 60 seconds, -5 waits 0.
  co_await engine::WaitForSeconds(engine::Clamp(startDelay, 0, kMaxStartDelay));
  soundData.ActivateSound();
}
