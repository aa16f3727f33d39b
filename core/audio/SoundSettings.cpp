#include "core/audio/SoundSettings.h"

#include "core/save/UserPreferences.h"

namespace SoundSettings {

std::shared_ptr<SoundSaveData> Record() {
  UserPreferences* prefs = UserPreferences::Instance();
  if (!prefs) return nullptr;
  const auto& player = prefs->playerData();
  if (!player) return nullptr;
  // A record read with its switches missing is one that has never switched anything.
  if (!player->soundSaveData) player->soundSaveData = std::make_shared<SoundSaveData>();
  return player->soundSaveData;
}

bool GetSoundStatus(SoundType type) {
  auto record = Record();
  return record ? record->GetSoundStatus(type) : true;
}

}  // namespace SoundSettings
