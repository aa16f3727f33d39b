#pragma once
// The templates of the board's live objects: the item every grid places, and the world and
// backpack tiles the grid controllers create per layout cell. Builders wire every reference the
// behaviour classes expect; the behaviours never make scene objects themselves.
#include "engine/core/Templates.h"

class DataContainer;

namespace Grids {

struct TileAndItemTemplates {
  static constexpr const char* kItem = "Item";
  static constexpr const char* kWorldTile = "WorldTile";
  static constexpr const char* kBackpackTile = "BackpackTile";
  // Wand fill parts on an item: the most uses a wand can have.
  static constexpr int kWandFillParts = 10;
  static constexpr float kTileSize = 100.0f;

  // Registers the three templates; `tuning` may be none (the loaded tuning is read then).
  static void Register(engine::TemplateRegistry& registry, const DataContainer* tuning = nullptr);
};

}  // namespace Grids
