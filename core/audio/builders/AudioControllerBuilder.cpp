/*
 * Assembles the sound player in one build scope: a root object, three child sources, the
 * controller with its two mute groups, and one entry per usable clip. IsMusicTrack and
 * IsButtonSound together decide which source an entry plays on.
 */
#include "core/audio/builders/AudioControllerBuilder.h"

#include "core/audio/AudioController.h"
#include "core/audio/MusicTracks.h"
#include "engine/core/Engine.h"

namespace Game::SceneBuilders {

// Picks between the two sources of the Sounds group. A type not listed goes to the effects source,
// where a new sound replaces the clip being played.
bool IsButtonSound(AudioType type) {
  switch (type) {
    case AudioType::Wszytkie_przyciski:
    case AudioType::Przycisk_zamknij:
    case AudioType::Przycisk_plecaka:
    case AudioType::Wcisniecie_przycisku_PLAY:
    case AudioType::Wcisniecie_przycisku_GIVE_przy_oddawaniu_questa:
    case AudioType::Klikniecie_indykatora:
    case AudioType::Klikniecie_przycisku_smietnika_na_panelu:
    case AudioType::Sklep_przycisk_kupowania:
    case AudioType::Kolekcja_przycisk_zmiany_swiatow:
    case AudioType::Mapa_przycisk_VIEW:
    case AudioType::Wcisniecie_licznika_monet:
    case AudioType::Wcisniecie_licznika_energii:
    case AudioType::Wcisniecie_licznika_diamentow:
    case AudioType::Klikniecie_pinezki_quest:
      return true;
    default:
      return false;
  }
}

engine::GameObject* BuildAudioController(const AudioClips& clips) {
  // Filled inside the callback through the reference capture and returned at the end.
  engine::GameObject* root = nullptr;
  engine::Engine::Current().BuildScope([&] {
    root = engine::GameObject::Create("AudioController");
    auto source = [root](const char* name, bool loop) {
      auto* s = engine::GameObject::Create(name, root->transform())->AddComponent<engine::AudioSource>();
      s->loop = loop;
      return s;
    };
    engine::AudioSource* music = source("Music", true);
    engine::AudioSource* buttons = source("Buttons", false);
    engine::AudioSource* effects = source("Effects", false);

    auto* controller = root->AddComponent<AudioController>();
    // Muting reaches just the sources listed in a group, so a further source must be added to one
    // of these lists to obey the player's switches.
    AudioSourceDatas musicGroup;
    musicGroup.Type = SoundType::Music;
    musicGroup.AudioSoruces = {music};
    AudioSourceDatas soundsGroup;
    soundsGroup.Type = SoundType::Sounds;
    soundsGroup.AudioSoruces = {buttons, effects};
    controller->_AudioSorucesDatas = {soundsGroup, musicGroup};

    // Entries keep the order of the clips, and the controller's search takes the first match, so
    // for a type given twice the earlier clip plays.
    for (const auto& [type, clip] : clips) {
      if (!clip) continue;
      AudioClipData entry;
      entry.type = type;
      entry.clip = clip;
      if (IsMusicTrack(type)) {
        entry.soundType = SoundType::Music;
        entry.audioSource = music;
        // Lets a track asked for again play on instead of starting over; button and effect entries
        // keep the default and restart.
        entry.resetOnRepeatedPlay = false;
      } else {
        entry.soundType = SoundType::Sounds;
        entry.audioSource = IsButtonSound(type) ? buttons : effects;
      }
      controller->audioClipDatas.push_back(std::move(entry));
    }
  });
  return root;
}

}  // namespace Game::SceneBuilders
