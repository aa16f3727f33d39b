#include "board/mergescreen/MergingController.h"

#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergeScreenParts.h"
#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "core/database/content/World.h"
#include "engine/core/Templates.h"

namespace {
template <class I>
I* Part(const engine::Ref<engine::Component>& ref) {
  return dynamic_cast<I*>(ref.get());
}
void Play(AudioType sound) {
  if (auto* audio = AudioController::instance()) audio->UseSound(sound);
}
}  // namespace

void MergingController::Awake() {
  if (auto& link = MergeScreenLinks::Current().registerMergeScreen) link(this);
}

void MergingController::Start() {
  if (auto* tutorial = Part<ITutorialStarter>(_tutorialController)) tutorial->TryStartTutorial();
  Setup();
}

void MergingController::Setup() {
  for (engine::Canvas* canvas : {_mainCanvas.get(), _bgCanvas.get()}) {
    if (!canvas) continue;
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(engine::Camera::main());
  }
  if (auto* bg = _bgCanvas.get()) {
    bg->SetOverrideSorting(true);
    bg->SetSortingLayerName(_bgCanvasSortingLayer);
    const auto& currentWorld = MergeScreenLinks::Current().currentWorld;
    if (const Worlds::World* world = currentWorld ? currentWorld() : nullptr) {
      // The world's background was loaded with the world; instantiate its template.
      const std::string& key = world->BackgroundWorldMergingGridReference().key;
      if (engine::Engine::Current().templates.Has(key)) engine::Instantiate(key, bg->transform());
    }
  }
  if (auto* grid = _worldMergingGridController.get()) grid->OnPlayerSaveLoaded();
  if (auto* bags = Part<IBagBar>(_uIBags)) bags->SetupItemBagsSave();
  if (auto* giver = Part<IQuestGiver>(_questGivingInMergingMenu)) giver->BeforeQuestLoad();
  if (auto* backpack = Part<IBackpackManager>(_backpackManager)) backpack->Setup();
  if (auto* treasure = Part<ITreasureBagManager>(_treasureBagManager)) treasure->Setup();
  GameAction::QuestShouldCheck.Invoke();
}

void MergingController::ShowQuestList() {
  if (engine::Engine::Current().templates.Has(_uIQuestListTemplate)) engine::Instantiate(_uIQuestListTemplate, transform());
  Play(_showQuestListSound);
}

void MergingController::ShowBackpack(bool show) {
  auto* backpack = Part<IBackpackManager>(_backpackManager);
  if (backpack && show) backpack->Setup();
  if (backpack) backpack->Show(show);
  Play(_showBackpackSound);
}

void MergingController::HandleTreasureBagClick() {
  if (auto* treasure = Part<ITreasureBagManager>(_treasureBagManager)) treasure->OnTreasureBagClicked();
}
