/*
 * Holds the pictures and effects that the tile template fills in, and the calls through which
 * WorldTileManager drives them. Any reference may be left empty, as the methods test it before
 * use. No rule of the board is kept here; state and flags are read from the tile when ChangeIcon
 * runs.
 */
#pragma once
// Grids::WorldTileVisualsManager: the look of a world tile: the lock overlay of its state, the
// highlight of a wanted or same-as-selected item, the selection animation, the merge glow and
// the particle effects of merges, chests and bombs.
#include <string>

#include "board/tiles/TileVisualsManager.h"
#include "core/save/records/GridsSave.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Grids {

// A forward declaration is enough, since this header just returns a pointer to the type.
class WorldTileManager;

class WorldTileVisualsManager : public TileVisualsManager<WorldGridTileState> {
 public:
  // Wired by the tile template.
  engine::Ref<engine::Image> _BackgroundTileImage;
  // Shared by the ready-to-pick and same-as-selected marks, so it shows one of them at a time.
  engine::Ref<engine::Image> _SecondBackgroundTileImage;
  engine::Ref<engine::RectTransform> _ItemSlot;
  // Lock overlay, visible in the LOCKED and HALF_LOCKED states.
  engine::Ref<engine::Image> _ForegroundTileImage;
  engine::Ref<engine::Image> _SelectedTileImage;
  engine::Ref<engine::Animator> _SelectedTileAnimator;
  engine::Ref<engine::CanvasGroup> _SelectedCanvasGroup;
  // Also compared with the background's sprite: if the background already shows it, no highlight
  // is added.
  engine::SpritePtr _SameAsSelectedSprite;
  engine::SpritePtr _ReadyToPickSprite;
  engine::Ref<engine::GameObject> _ParticlesOnItemsCanBeMergable;
  engine::Ref<engine::ParticleSystem> _ParticlesOnMerged;
  engine::Ref<engine::ParticleSystem> _ParticlesOnHalfMerged;
  engine::Ref<engine::ParticleSystem> _ParticlesChestStars;
  // Template key, not an object; an empty key means no effect.
  std::string _duplicateBuyFxTemplate;
  engine::Ref<engine::ParticleSystem> _bombThreatFx;
  std::string _bombExplosionFxTemplate;
  // The state whose sprite the overlay last received; it saves a layout lookup on each refresh.
  WorldGridTileState _prevState = WorldGridTileState::LOCKED;

  void OnCreated() override;
  void OnSettedUp() override;
  // Empty because the selection is shown through Turn, which sets the animator's "show" flag.
  void OnSelectedChanged() override {}
  void ChangeIcon() override;
  void Turn(bool on) override;
  void TurnCanMergableParticles(bool on) override;
  void OnDuplicateUnlocked() override;

  void PlayMergedParticles() { Replay(_ParticlesOnMerged.get()); }
  void PlayHalfMergedParticles() { Replay(_ParticlesOnHalfMerged.get()); }
  void PlayChestStars() { Replay(_ParticlesChestStars.get()); }
  void StopChestStars() {
    if (_ParticlesChestStars) _ParticlesChestStars->Stop();
  }
  void HideHighlight();
  void ToggleBombThreat(bool on);
  void CreateExplosionFx();

 private:
  // Clearing first removes particles left from the previous run, so a quick second call starts
  // afresh.
  static void Replay(engine::ParticleSystem* p) {
    if (!p) return;
    p->Clear();
    p->Play();
  }
  // Null when the wired tile is not a WorldTileManager.
  WorldTileManager* Tile() const;
  void CreateFx(const std::string& key);
};

}  // namespace Grids
