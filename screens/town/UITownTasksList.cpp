/*
 * Fills the window from the town save and carries a purchase through to that save. On start the
 * rows, title and progress are set before the window is shown. A row spends the stars itself and
 * then calls OnUpgradeBought, which updates the lists of pieces, refreshes the rows, announces the
 * purchase and hides the window. Showing and hiding go through event lists, so the fade is decided
 * by whoever subscribes.
 */
#include "screens/town/UITownTasksList.h"

#include <algorithm>

#include "core/GameAction.h"
#include "core/database/content/TownFurnishingObject.h"
#include "core/database/content/World.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/town/TownGlobalManager.h"

namespace Town {

void UITownTasksList::Awake() {
  I_CanvasGroupShowable::Awake();
  // The latest window to wake takes over the shared reference.
  _instance = this;
}

void UITownTasksList::Start() {
  OnTownTasksSaveLoaded();
  Setup();
  ShowEvents.Invoke();
}

// Paired with OnDisable, so a disabled or destroyed window is not called when a balance changes.
void UITownTasksList::OnEnable() {
  GameAction::CurrencyUIShouldRefresh.Add(this, &UITownTasksList::SetupStarsCountText);
}

void UITownTasksList::OnDisable() {
  GameAction::CurrencyUIShouldRefresh.Remove(this, &UITownTasksList::SetupStarsCountText);
}

void UITownTasksList::OnTownTasksSaveLoaded() {
  const auto save = TownGlobalManager::CurrentTownSave();
  if (save) {
    const auto pieces = save->InprogressTownFurnishingObjects(TownGlobalManager::CurrentFurnishing());
    // Pieces beyond the rows are not shown: 8 pieces with 6 rows give the first 6. With fewer
    // pieces the remaining rows are not touched and stay hidden as built.
    const std::size_t count = std::min(pieces.size(), TownTaskList_Items.size());
    for (std::size_t i = 0; i < count; ++i) {
      UITownTaskList_Item* row = TownTaskList_Items[i].get();
      if (!row) continue;
      row->gameObject()->SetActive(true);
      row->Setup(pieces[i]);
    }
    if (_AllBuiltPanel) _AllBuiltPanel->SetActive(pieces.empty());
  }
  SetupStarsCountText(CurrencyType::STARS);
}

void UITownTasksList::Setup() {
  if (const Worlds::World* world = TownGlobalManager::CurrentWorld(); world && _WorldTitle)
    _WorldTitle->SetText(Localization::GetTranslation(world->Name));
  auto* global = TownGlobalManager::Instance();
  if (!global) return;
  const auto [acquired, total] = global->GetCurrentTownProgress();
  if (_ProgressText) _ProgressText->SetText(engine::Format("{0}/{1}", acquired, total));
  // The casts avoid integer division, so 3 of 12 fills 0.25 of the bar instead of 0. A town with
  // no pieces gives an empty bar rather than a division by zero.
  if (_BarFill) _BarFill->SetFillAmount(total > 0 ? static_cast<float>(acquired) / static_cast<float>(total) : 0.0f);
}

// Listens to changes of every currency, so those other than stars are dropped here.
void UITownTasksList::SetupStarsCountText(CurrencyType type) {
  if (type != CurrencyType::STARS || !_StarsCountText) return;
  auto* currencies = Currencies::CurrencyManager::Instance();
  _StarsCountText->SetText(engine::Format("{0}", currencies ? currencies->GetCurrencyCount(CurrencyType::STARS) : 0));
}

void UITownTasksList::RefreshItems() {
  for (const auto& row : TownTaskList_Items)
    if (row) row->OnShouldRefresh();
}

// Rows never set up have no piece, so CanBuy passes over them.
engine::Button* UITownTasksList::GetReadyTaskButton() const {
  for (const auto& row : TownTaskList_Items)
    if (row && row->CanBuy()) return row->BuyForStarsButton();
  return nullptr;
}

void UITownTasksList::OnUpgradeBought(const TownFurnishingObject* piece) {
  if (!piece) return;
  GameAction::AddExperience.Invoke(piece->ExperienceForObtain(), false);
  auto* prefs = UserPreferences::Instance();
  const auto save = TownGlobalManager::CurrentTownSave();
  if (save) {
    save->_AcquiredTownFurnishingObjectsID.push_back(piece->ID);
    auto& inProgress = save->_InprogressTownFurnishingObjectsID;
    // Erased before the follow-ups are added, since push_back could invalidate the iterator. If A
    // is in progress and unlocks B and C, the list goes from A to B, C.
    if (auto it = std::find(inProgress.begin(), inProgress.end(), piece->ID); it != inProgress.end()) inProgress.erase(it);
    for (const TownFurnishingObject* next : piece->townFurnishingObjectsToUnlockAfterBuy)
      if (next) inProgress.push_back(next->ID);
    // Tested after the follow-ups are in, so the town counts as complete only when this piece
    // unlocked nothing and no other was waiting.
    if (inProgress.empty()) {
      for (const auto& row : TownTaskList_Items)
        if (row) row->gameObject()->SetActive(false);
      save->_IsAllCompleted = true;
      if (prefs) {
        prefs->SaveTownTasks();
        // This flag lives in the player's record, not the town's, and needs a save of its own.
        prefs->playerData()->_AllFurnituresBuild = true;
        prefs->SavePlayerData();
      }
    }
  }
  SetupStarsCountText(CurrencyType::STARS);
  RefreshItems();
  if (prefs) prefs->SaveTownTasks();
  // Raised after the save is written, so listeners find the purchase already recorded.
  GameAction::TownElementBought.Invoke(piece);
  HideEvents.Invoke();
}

// Starts the hiding and destroys nothing itself; Close does that, once a subscriber calls it.
void UITownTasksList::Hide() { HideEvents.Invoke(); }

void UITownTasksList::Close() { engine::Object::Destroy(gameObject()); }

}  // namespace Town
