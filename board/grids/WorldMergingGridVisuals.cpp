/*
 * Each frame Update either watches a running shake or adds to IdleTime while the grid is idle;
 * past the tuned wait it asks the grid for a mergeable pair and sets their animators shaking.
 * ResetShake ends the hint and restarts the wait: it runs on TileGrabbed and when one of the
 * shaking animators has vanished.
 */
#include "board/grids/WorldMergingGridVisuals.h"

#include "board/grids/WorldMergingGridController.h"

namespace Grids {

void WorldMergingGridVisuals::Awake() {
  MergingGridVisuals::Awake();
  GameAction::TileGrabbed.Add(this, &WorldMergingGridVisuals::ResetShake);
}

void WorldMergingGridVisuals::OnDestroy() { GameAction::TileGrabbed.Remove(this, &WorldMergingGridVisuals::ResetShake); }

void WorldMergingGridVisuals::Update() {
  if (IsMargableItemsShaking) {
    for (const auto& animator : ShakableItemsAnimators)
      if (!animator) {
        ResetShake();
        return;
      }
    return;
  }
  auto* grid = dynamic_cast<WorldMergingGridController*>(MergingGridController.get());
  if (!grid || grid->State() != MergingGridState::IDLE) return;
  IdleTime += engine::Time::deltaTime();
  const DataContainer& tuning = _DataContainer ? *_DataContainer : LoadedTuning();
  if (IdleTime < tuning.Items_TwoMergableShake_TimeOfUserIdle()) return;
  auto [found, first, second] = grid->GetTwoTilesWithMergableItems();
  // Finding no pair restarts the wait, so the grid is searched once per idle period instead of on
  // each frame after the threshold.
  if (!found) {
    IdleTime = 0;
    return;
  }
  for (ITileManager* tile : {first, second}) {
    ItemManager* item = tile->AttachedItem();
    engine::Animator* animator = item && item->ItemVisuals() ? item->ItemVisuals()->Animator() : nullptr;
    if (!animator) continue;
    animator->SetBool("shake", true);
    ShakableItemsAnimators.emplace_back(animator);
  }
  IsMargableItemsShaking = true;
}

void WorldMergingGridVisuals::ResetShake() {
  IdleTime = 0;
  for (const auto& animator : ShakableItemsAnimators)
    if (animator) animator->SetBool("shake", false);
  ShakableItemsAnimators.clear();
  IsMargableItemsShaking = false;
}

}  // namespace Grids
