/*
 * Shows one piece and sells it once. Setup fills the row and opens it for buying, refreshes then
 * match the button to the stars balance, and a tap spends the stars before handing the piece to
 * the list, which records the purchase. The state decides whether refreshes and taps count.
 */
#include "screens/town/UITownTaskList_Item.h"

#include <string>

#include "core/Logger.h"
#include "core/database/content/TownFurnishingObject.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/town/TownTasksChecks.h"
#include "screens/town/UITownTasksList.h"

namespace Town {

void UITownTaskList_Item::Awake() {
  // Nothing to buy until a piece is set up.
  if (_BuyForStarsButton) _BuyForStarsButton->SetInteractable(false);
}

void UITownTaskList_Item::Setup(const TownFurnishingObject* piece) {
  _TownFurnishingObject = piece;
  if (!piece) return;
  if (_MiniatureImage) {
    if (piece->Miniature()) {
      // Reset on each setup, because a row used before may still carry the no-picture colour,
      // which would tint the new miniature.
      _MiniatureImage->SetColor(engine::Color::White());
      _MiniatureImage->SetSprite(piece->Miniature());
    } else {
      _MiniatureImage->SetColor(kNoPictureColor);
    }
  }
  if (_StarsCountToObtainText) _StarsCountToObtainText->SetText(std::to_string(piece->StarsCountToObtain()));
  if (_RewardExpCountText) _RewardExpCountText->SetText(std::to_string(piece->ExperienceForObtain()));
  if (_NameText) _NameText->SetText(Localization::GetTranslation(piece->Name));
  // Has to come before the refresh, which returns early in any other state and would leave the
  // button off.
  _TownTaskListItemState = TownTaskListItemState::SETTED_UP;
  OnShouldRefresh();
}

void UITownTaskList_Item::OnShouldRefresh() {
  if (_TownTaskListItemState != TownTaskListItemState::SETTED_UP || !_BuyForStarsButton) return;
  _BuyForStarsButton->SetInteractable(CanBuy());
}

bool UITownTaskList_Item::CanBuy() const {
  auto* currencies = Currencies::CurrencyManager::Instance();
  return _TownFurnishingObject && currencies &&
         currencies->CanBuyForCurrency(CurrencyType::STARS, _TownFurnishingObject->StarsCountToObtain());
}

void UITownTaskList_Item::OnBuyButtonClicked() {
  // A second tap before the window hides, or a tap on a row never set up, buys nothing.
  if (_TownTaskListItemState != TownTaskListItemState::SETTED_UP) return;
  if (!CanBuy()) return;
  // Needs no null test: CanBuy just returned true, which proves that both the manager and the
  // piece exist.
  auto* currencies = Currencies::CurrencyManager::Instance();
  if (!currencies->BuyForCurrency(CurrencyType::STARS, _TownFurnishingObject->StarsCountToObtain(), true)) {
    Logger::LogError(this, "Cannot buy town upgrade " + _TownFurnishingObject->Name);
    return;
  }
  // Set before the list is told, because the list refreshes its rows. With 10 stars and a price of
  // 3, the 7 left would otherwise switch this button on again.
  _TownTaskListItemState = TownTaskListItemState::FREE_TO_USE;
  if (_BuyForStarsButton) _BuyForStarsButton->SetInteractable(false);
  if (_taskList) _taskList->OnUpgradeBought(_TownFurnishingObject);
  if (auto* prefs = UserPreferences::Instance(); prefs && prefs->townTasksDatas())
    TownTasksChecks::CheckCanBuyFurniture(*prefs->townTasksDatas());
}

}  // namespace Town
