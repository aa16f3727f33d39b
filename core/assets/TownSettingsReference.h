#pragma once
// A reference to a town-settings asset by its GUID text. Worlds hold their town settings
// directly, so nothing loads through it yet.
#include <string>

#include "engine/assets/AssetLoading.h"

struct TownSettingsReference : engine::AssetReference {
  explicit TownSettingsReference(std::string guid) : engine::AssetReference(std::move(guid)) {}
};
