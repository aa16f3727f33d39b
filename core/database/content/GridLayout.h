#pragma once
// Grids::GridLayout: what every grid layout has whatever its tiles: its size in tiles and the
// background picture the world loader fetches for it. Grid<TTile,TState> adds the tiles.
#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "engine/assets/AssetLoading.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"

namespace Grids {

class GridLayout : public DataAsset {
 public:
  // Editor only: layout painting switched on.
  bool Editable = false;
  engine::AssetReference BackgroundSpriteReference;

  int Width() const { return _Width; }
  int Height() const { return _Height; }
  // The grid picture the world loader holds for the current world (not a picture of this
  // asset), or none before a world is loaded.
  engine::SpritePtr BackgroundSprite() const;

  // Editor only: layout painting on and off, and the colour of its switch.
  void SwitchEditMode() { Editable = !Editable; }
  engine::Color GetEditBooleanColor() const { return Editable ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1); }

  void Read(const AssetReader& in) override {
    in.Read("Editable", Editable);
    in.Read("_Width", _Width);
    in.Read("_Height", _Height);
    in.Read("BackgroundSpriteReference", BackgroundSpriteReference);
  }

 protected:
  int _Width = 3;   // 0 to 20
  int _Height = 3;  // 0 to 20
};

}  // namespace Grids
