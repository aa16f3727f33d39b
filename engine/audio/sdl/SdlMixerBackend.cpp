/*
 * Turns source requests into SDL_mixer calls, with one mutex held around the maps and the mixer
 * calls made for a request. A request finds or loads the clip's chunk, lets the mixer choose a
 * channel and sets the volume on it. The channel map links a source only to its main clip, so Stop
 * and SetMuted do not reach a one-shot already sounding.
 */
#include "engine/audio/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
}

std::shared_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::filesystem::path contentDir, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = Mix_GetError();
    // A failed step undoes the one before it, so a failed Open leaves no audio subsystem reference
    // behind.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::shared_ptr<SdlMixerBackend>(new SdlMixerBackend(std::move(contentDir)));
}

SdlMixerBackend::~SdlMixerBackend() {
  // Channels are halted before their chunks are freed, and chunks are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Call with mutex_ held, since it changes chunks_. A failed load is stored as null too, so a
// missing file is tried and warned about once.
Mix_Chunk* SdlMixerBackend::Chunk(const AudioClip& clip) {
  if (clip.file.empty()) return nullptr;
  auto it = chunks_.find(clip.file);
  if (it != chunks_.end()) return it->second;
  auto path = contentDir_ / clip.file;
  Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
  if (!chunk)
    Log::Warning("the sound '" + clip.name + "' cannot be read (" + path.string() + ": " + Mix_GetError() +
                 "); it stays silent (tools/make-sounds writes the sounds)");
  chunks_.emplace(clip.file, chunk);
  return chunk;
}

int SdlMixerBackend::VolumeOf(std::uint64_t source, float volume) const {
  if (muted_.count(source)) return 0;
  // Clamps to 0..1 before scaling to the mixer's 0..128: 0.5 gives 64 and 1.7 gives 128.
  return static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, volume)) * MIX_MAX_VOLUME));
}

void SdlMixerBackend::Play(std::uint64_t source, const AudioClip& clip, bool loop, float volume) {
  std::lock_guard lock(mutex_);
  auto own = channels_.find(source);
  // The old sound stops before the new clip is looked up, so an unreadable clip leaves the source
  // silent.
  if (own != channels_.end()) {
    Mix_HaltChannel(own->second);
    channels_.erase(own);
  }
  volumes_[source] = volume;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0) return;  // every channel busy: the sound is dropped, as a phone's mixer would
  // A channel another source held until now belongs to this one.
  for (auto it = channels_.begin(); it != channels_.end();)
    it = it->second == ch ? channels_.erase(it) : std::next(it);
  channels_[source] = ch;
  Mix_Volume(ch, VolumeOf(source, volume));
}

void SdlMixerBackend::PlayOneShot(std::uint64_t source, const AudioClip& clip, float volume) {
  std::lock_guard lock(mutex_);
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  int ch = Mix_PlayChannel(-1, chunk, 0);
  if (ch < 0) return;
  for (auto it = channels_.begin(); it != channels_.end();)
    it = it->second == ch ? channels_.erase(it) : std::next(it);
  Mix_Volume(ch, VolumeOf(source, volume));
}

void SdlMixerBackend::Stop(std::uint64_t source) {
  std::lock_guard lock(mutex_);
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  Mix_HaltChannel(it->second);
  channels_.erase(it);
}

void SdlMixerBackend::SetMuted(std::uint64_t source, bool muted) {
  std::lock_guard lock(mutex_);
  if (muted) muted_.insert(source);
  else muted_.erase(source);
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  // The volume last asked for is kept while muted, so unmuting brings it back.
  auto v = volumes_.find(source);
  Mix_Volume(it->second, VolumeOf(source, v == volumes_.end() ? 1.0f : v->second));
}

bool SdlMixerBackend::IsPlaying(std::uint64_t source) const {
  std::lock_guard lock(mutex_);
  auto it = channels_.find(source);
  // Entries stay in channels_ after a sound ends by itself, so the mixer has to be asked as well.
  return it != channels_.end() && Mix_Playing(it->second) != 0;
}

}  // namespace engine
