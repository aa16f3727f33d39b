#pragma once
// Grids::TileVisualsManager<TState>: the look of a tile, kept apart from its rules so a grid
// can change pictures without touching what a tile allows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DataContainer;

namespace Grids {

template <class TState>
class TileManager;

template <class TState>
class TileVisualsManager : public engine::Component {
 public:
  // Wired by the tile template.
  const DataContainer* _DataContainer = nullptr;
  engine::Ref<TileManager<TState>> _TileManager;

  void Awake() override { OnCreated(); }

  virtual void OnCreated() = 0;
  // The tile has been set up by its grid.
  virtual void OnSettedUp() { OnSelectedChanged(); }
  virtual void OnSelectedChanged() = 0;
  virtual void ChangeIcon() = 0;
  virtual void Turn(bool on) = 0;
  virtual void TurnCanMergableParticles(bool on) = 0;
  virtual void OnTileItemDestroyed() {}
  virtual void OnDuplicateUnlocked() {}
};

}  // namespace Grids
