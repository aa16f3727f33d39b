/*
 * Keeps the world title, the two progress texts and the bar in step with three game events. A
 * world event goes through Setup, which rewrites the title and the bar, while a revealed piece of
 * furniture refreshes the bar alone. The figures are asked of the town link at each refresh, so no
 * count is kept here that could drift.
 */
#include "progression/worlds/UIBottomPanelTownScreen.h"

#include <string>

#include "core/GameAction.h"
#include "core/database/content/World.h"
#include "core/localization/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/text/Format.h"
#include "progression/GameManager.h"
#include "progression/worlds/WorldsLinks.h"

void UIBottomPanelTownScreen::Start() {
  GameAction::GameManagerInitialized.Add(this, &UIBottomPanelTownScreen::OnWorldChanged);
  GameAction::OnNewWorldSetuped.Add(this, &UIBottomPanelTownScreen::OnWorldChanged);
  GameAction::OnFurnitureShown.Add(this, &UIBottomPanelTownScreen::SetBar);
  subscribed_ = true;
  // A panel made after the room was set up would otherwise wait for the next world.
  if (GamePlay::GameManager::Instance && GamePlay::GameManager::Instance->Initialized()) Setup();
}

void UIBottomPanelTownScreen::OnDestroy() {
  // A panel destroyed before its Start has no handlers to take back.
  if (!subscribed_) return;
  GameAction::GameManagerInitialized.Remove(this, &UIBottomPanelTownScreen::OnWorldChanged);
  GameAction::OnNewWorldSetuped.Remove(this, &UIBottomPanelTownScreen::OnWorldChanged);
  GameAction::OnFurnitureShown.Remove(this, &UIBottomPanelTownScreen::SetBar);
}

void UIBottomPanelTownScreen::Setup() {
  // The fill can run later, once the clock is valid, so it holds a Ref and gives up if the panel
  // is gone by then.
  engine::Ref<UIBottomPanelTownScreen> self = this;
  auto fill = [self] {
    if (!self) return;
    auto* gm = GamePlay::GameManager::Instance.get();
    const Worlds::World* world = gm ? gm->CurrentWorld() : nullptr;
    if (world && self->worldTitle) self->worldTitle->SetText(Localization::ToUpper(Localization::GetTranslation(world->Name)));
    self->SetBar();
  };
  if (TimeManager::Instance)
    TimeManager::Instance->DoWithValidTime(fill);
  else
    fill();
}

// The revealed piece is ignored, since the link gives the whole count: 3 of 12 writes "3/12" and
// fills the bar to 0.25.
void UIBottomPanelTownScreen::SetBar(FurnitureInTown*) {
  const auto [acquired, total] = Worlds::WorldsLinks::Current().currentTownProgress();
  const std::string text = engine::Format("{0}/{1}", acquired, total);
  if (progressText) progressText->SetText(text);
  if (progressTextOutline) progressTextOutline->SetText(text);
  // A town without furniture shows an empty bar rather than a division by nothing.
  if (barFill) barFill->SetFillAmount(total > 0 ? static_cast<float>(acquired) / static_cast<float>(total) : 0.0f);
}
