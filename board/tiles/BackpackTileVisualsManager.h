#pragma once
// Grids::BackpackTileVisualsManager: the look of a backpack slot: a picture per state and a
// marked picture for the locked slot on sale. The backpack shows no selection and no glow.
#include "board/tiles/TileVisualsManager.h"
#include "core/save/records/GridsSave.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Grids {

class BackpackGrid;

class BackpackTileVisualsManager : public TileVisualsManager<BackpackGridTileState> {
 public:
  // Wired by the tile template.
  engine::SpritePtr _NextToUnlockSprite;
  engine::Ref<engine::Image> _BackgroundTileImage;
  engine::Ref<engine::Image> _SecondBackgroundTileImage;
  engine::Ref<engine::Image> _ForegroundTileImage;
  engine::Ref<engine::Image> _SelectedTileImage;
  engine::Ref<engine::CanvasGroup> _SelectedCanvasGroup;
  // The backpack layout whose state pictures the slot shows.
  const BackpackGrid* _Layout = nullptr;

  void OnCreated() override { FindTile(); }
  void OnSettedUp() override;
  void OnSelectedChanged() override { FindTile(); }
  void ChangeIcon() override;
  void Turn(bool) override {}
  void TurnCanMergableParticles(bool) override {}

 private:
  void FindTile();
};

}  // namespace Grids
