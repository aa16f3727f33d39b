#pragma once
// Where audio sources send their sound. Headless runs use the recording backend; the desktop
// build plugs in its mixer.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // `channel` identifies the source; a new Play on a channel replaces what it played.
  virtual void Play(std::uint64_t channel, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void PlayOneShot(std::uint64_t channel, const AudioClip& clip, float volume) = 0;
  virtual void Stop(std::uint64_t channel) = 0;
  virtual void SetMuted(std::uint64_t channel, bool muted) = 0;
};

class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Call {
    std::string what;  // "play", "oneshot", "stop", "mute", "unmute"
    std::uint64_t channel;
    std::string clip;
  };
  void Play(std::uint64_t channel, const AudioClip& clip, bool, float) override;
  void PlayOneShot(std::uint64_t channel, const AudioClip& clip, float) override;
  void Stop(std::uint64_t channel) override;
  void SetMuted(std::uint64_t channel, bool muted) override;
  std::vector<Call> Calls() const;
  int CountPlays(const std::string& clip) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

// The backend of the current engine: the recording one unless another was installed.
struct AudioOutput {
  std::shared_ptr<AudioBackend> backend = std::make_shared<RecordingAudioBackend>();
  static AudioOutput& Get();
  RecordingAudioBackend* recording() { return dynamic_cast<RecordingAudioBackend*>(backend.get()); }
};

}  // namespace engine
