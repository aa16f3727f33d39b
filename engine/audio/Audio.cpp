/*
 * Keeps playback state in the audio source and passes requests on to whichever backend AudioOutput
 * holds, with the source's InstanceId as the channel. The recording backend only appends calls to
 * a list under its mutex, so a headless run can count what would have sounded. Nothing comes back
 * from the backend: Update alone judges the end of a clip, from frame time and the clip's length.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

void RecordingAudioBackend::Play(std::uint64_t channel, const AudioClip& clip, bool, float) {
  std::lock_guard lock(mutex_);
  calls_.push_back({"play", channel, clip.name});
}
void RecordingAudioBackend::PlayOneShot(std::uint64_t channel, const AudioClip& clip, float) {
  std::lock_guard lock(mutex_);
  calls_.push_back({"oneshot", channel, clip.name});
}
void RecordingAudioBackend::Stop(std::uint64_t channel) {
  std::lock_guard lock(mutex_);
  calls_.push_back({"stop", channel, ""});
}
void RecordingAudioBackend::SetMuted(std::uint64_t channel, bool muted) {
  std::lock_guard lock(mutex_);
  calls_.push_back({muted ? "mute" : "unmute", channel, ""});
}
std::vector<RecordingAudioBackend::Call> RecordingAudioBackend::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}
int RecordingAudioBackend::CountPlays(const std::string& clip) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& c : calls_)
    if ((c.what == "play" || c.what == "oneshot") && c.clip == clip) ++n;
  return n;
}
void RecordingAudioBackend::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

AudioOutput& AudioOutput::Get() { return Engine::Current().Service<AudioOutput>(); }

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  elapsed_ = 0;
  AudioOutput::Get().backend->Play(InstanceId(), *clip, loop, volume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot) {
  if (!oneShot) return;
  AudioOutput::Get().backend->PlayOneShot(InstanceId(), *oneShot, volume);
}

void AudioSource::Stop() {
  // One-shots do not set playing_, so Stop leaves them sounding when no main clip plays.
  if (!playing_) return;
  playing_ = false;
  AudioOutput::Get().backend->Stop(InstanceId());
}

void AudioSource::SetMute(bool muted) {
  if (muted_ == muted) return;
  muted_ = muted;
  AudioOutput::Get().backend->SetMuted(InstanceId(), muted);
}

void AudioSource::Update() {
  if (!playing_ || !clip) return;
  elapsed_ += Engine::Current().time.unscaledDeltaTime;
  if (elapsed_ >= clip->length) {
    // A looping clip of 2 s at 4.5 s elapsed wraps to 0.5 s. The length test keeps the wrap from
    // subtracting zero for ever, so a looping clip of length 0 ends here.
    if (loop && clip->length > 0) {
      while (elapsed_ >= clip->length) elapsed_ -= clip->length;
    } else {
      playing_ = false;
    }
  }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
