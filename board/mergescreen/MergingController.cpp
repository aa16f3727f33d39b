/*
 * Starts the merge screen and forwards its requests to other subsystems through MergeScreenLinks.
 * Awake registers the root; Start asks for the tutorial and then runs Setup, which prepares the
 * canvases, the background, the grid, the bags and the linked features in that order. The
 * remaining methods pass on one request each, and the quest list and the backpack also play a
 * sound.
 */
#include "board/mergescreen/MergingController.h"

#include "board/bagbar/UIBags.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergeScreenLinks.h"
#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

void PlaySound(AudioType type) {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

}  // namespace

void MergingController::Awake() { MergeScreenLinks::Call(MergeScreenLinks::Current().registerRoot, this); }

void MergingController::Start() {
  MergeScreenLinks::Call(MergeScreenLinks::Current().tryStartTutorial);
  Setup();
}

void MergingController::Setup() {
  MergeScreenLinks& links = MergeScreenLinks::Current();
  // Either canvas may be missing; the one that is wired still gets the main camera.
  for (engine::Canvas* canvas : {_mainCanvas.get(), _bgCanvas.get()}) {
    if (!canvas) continue;
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(engine::Camera::main());
  }
  if (_bgCanvas) {
    _bgCanvas->SetOverrideSorting(true);
    _bgCanvas->SetSortingLayerName(_bgCanvasSortingLayer);
    MergeScreenLinks::Call(links.buildWorldBackground, _bgCanvas->transform());
  }
  if (_worldMergingGridController) _worldMergingGridController->OnPlayerSaveLoaded();
  if (_uIBags) _uIBags->SetupItemBagsSave();
  MergeScreenLinks::Call(links.questGiverBeforeQuestLoad);
  MergeScreenLinks::Call(links.backpackSetup);
  MergeScreenLinks::Call(links.treasureBagSetup);
  // Raised last, so listeners run after the grid and bags have loaded their saved state.
  GameAction::QuestShouldCheck.Invoke();
}

void MergingController::ShowQuestList() {
  MergeScreenLinks::Call(MergeScreenLinks::Current().showQuestList, transform());
  PlaySound(_showQuestListSound);
}

void MergingController::ShowBackpack(bool show) {
  MergeScreenLinks& links = MergeScreenLinks::Current();
  // Opening runs the set-up again before showing; hiding skips it, but the sound plays both ways.
  if (show) MergeScreenLinks::Call(links.backpackSetup);
  MergeScreenLinks::Call(links.backpackShow, show);
  PlaySound(_showBackpackSound);
}

void MergingController::HandleTreasureBagClick() {
  MergeScreenLinks::Call(MergeScreenLinks::Current().treasureBagClicked);
}
