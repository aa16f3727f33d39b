/*
 * Ties a world to an audio type, both read by name from an asset; until then the world is null.
 */
#pragma once
// WorldAudioData: the music track of one world.
#include "core/database/AssetReader.h"
#include "core/database/AudioType.h"
#include "core/database/content/World.h"

struct WorldAudioData {
  const Worlds::World* World = nullptr;
  ::AudioType AudioType = ::AudioType::Wszytkie_przyciski;

  void Read(const AssetReader& in) {
    in.Read("World", World);
    in.Read("AudioType", AudioType);
  }
};
