/*
 * Tells music from short sounds by an explicit list. A new track needs a case here, or it gets the
 * short clip length and a source that doesn't loop.
 */
#include "core/audio/MusicTracks.h"

bool IsMusicTrack(AudioType type) {
  switch (type) {
    case AudioType::Muzyka_house:
    case AudioType::Muzyka_beach:
    case AudioType::Muzyka_cofee:
    case AudioType::Muzyka_japan:
    case AudioType::Muzyka_park_rozrywki:
    case AudioType::Muzyka_farma:
    case AudioType::Muzyka_salon_pieknosci:
    case AudioType::Muzyka_balon_event:
    case AudioType::Muzyka_camping:
    case AudioType::music_egypt:
    case AudioType::music_school:
    case AudioType::music_pirates:
    case AudioType::music_halloween:
    case AudioType::music_winter:
      return true;
    default:
      return false;
  }
}
