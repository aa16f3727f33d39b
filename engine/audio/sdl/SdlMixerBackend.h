#pragma once
// SdlMixerBackend: plays the audio sources through SDL_mixer. Each source gets a mixer channel
// of its own while it plays, so a new Play replaces what that source played; one-shots take
// any free channel. Clips are read once from the content folder and kept.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend final : public AudioBackend {
 public:
  // Opens the audio device; none when there is no device to play on (the caller keeps the
  // recording backend then). `why` says what failed.
  static std::shared_ptr<SdlMixerBackend> Open(std::filesystem::path contentDir, std::string& why);
  ~SdlMixerBackend() override;

  void Play(std::uint64_t channel, const AudioClip& clip, bool loop, float volume) override;
  void PlayOneShot(std::uint64_t channel, const AudioClip& clip, float volume) override;
  void Stop(std::uint64_t channel) override;
  void SetMuted(std::uint64_t channel, bool muted) override;

  // Whether the source's own channel is playing now.
  bool IsPlaying(std::uint64_t channel) const;

 private:
  explicit SdlMixerBackend(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}
  Mix_Chunk* Chunk(const AudioClip& clip);
  int VolumeOf(std::uint64_t source, float volume) const;

  std::filesystem::path contentDir_;
  mutable std::mutex mutex_;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file; null when it could not be read
  std::map<std::uint64_t, int> channels_;     // source -> its mixer channel
  std::set<std::uint64_t> muted_;
  std::map<std::uint64_t, float> volumes_;  // the volume each source last asked for
};

}  // namespace engine
