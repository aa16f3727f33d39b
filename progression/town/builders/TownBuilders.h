#pragma once
// The town's scene pieces: the wide background the player drags sideways, the town object of a
// world, each world's town interface with its furniture (laid out from the world's furniture
// set) and the sparks of a revealed piece.
#include <string>

#include "engine/core/Transform.h"

namespace Background {
class UIBackgroundScroll;
}
namespace Town {
class TownManager;
}

namespace Town::Builders {

inline constexpr const char* kTownSettingsTemplate = "template/town-settings";
inline constexpr const char* kUnlockFxTemplate = "fx/furniture-unlock";
// Width of the town in the first world and in the others (reference-phone units).
inline constexpr float kFirstWorldWidth = 3400;
inline constexpr float kRestWorldWidth = 4200;

// Registers the town object, every world's town interface and the reveal's sparks.
void RegisterTownTemplates();
// The town's background on its own canvas behind the home screen; `manager` makes the towns in it.
Background::UIBackgroundScroll* BuildTownBackground(TownManager& manager);
// The sprite keys of a piece's two looks.
std::string AfterLookKey(const std::string& pieceId);
std::string BeforeLookKey(const std::string& pieceId);

}  // namespace Town::Builders
