/*
 * Fills one card from a SkinData and forwards its button presses, with the card's skin, to the
 * callbacks the window supplied. Initialize runs again on the same card at each refresh, so it
 * first undoes what the previous run left visible.
 */
#include "progression/skins/UISkin.h"

#include "core/database/content/NPCSkins.h"
#include "core/localization/Localization.h"
#include "progression/skins/SkinLinks.h"

engine::Button* UISkin::BuyButton() const {
  return shopItemButton ? shopItemButton->GetComponent<engine::Button>() : nullptr;
}

void UISkin::Initialize(const SkinData& data, bool isZaphel, std::function<void(const NPCSkins*)> putOn,
                        std::function<void(const NPCSkins*)> buy) {
  onPutOnClicked = std::move(putOn);
  onBuyClicked = std::move(buy);
  npcSkins = data.NPCSkins;
  state_ = data.State;
  if (skinImage && npcSkins) skinImage->SetSprite(isZaphel ? npcSkins->ZaphelSprite() : npcSkins->MirelSprite());
  // The skin's name is its localisation key, as a world's is.
  if (skinName && npcSkins) skinName->SetText(Localization::GetTranslation(npcSkins->Name));
  // Both heads go off here, so AssignAnotherCharacterDressed has to be called after Initialize,
  // not before.
  if (zaphelHead) zaphelHead->SetActive(false);
  if (mirelHead) mirelHead->SetActive(false);
  // Only the previous state's object is hidden, which is why currentState must track the visible
  // one; Awake starts it at dressedState.
  if (currentState) currentState->SetActive(false);
  switch (data.State) {
    case SkinState::TOBUY: currentState = toBuyState; break;
    case SkinState::BOUGHT: currentState = boughtState; break;
    case SkinState::DRESSED: currentState = dressedState; break;
  }
  if (currentState) currentState->SetActive(true);
  const ShopItem* item = npcSkins ? npcSkins->shopItem() : nullptr;
  SkinLinks& links = SkinLinks::Current();
  // A skin without a shop item sets the button up with null and false, and canBuyItem is not asked
  // about a null item.
  if (shopItemButton) links.setUpPriceButton(shopItemButton.get(), item, item && links.canBuyItem(item));
}

void UISkin::AssignAnotherCharacterDressed(bool isZaphel) {
  if (mirelHead) mirelHead->SetActive(isZaphel);
  if (zaphelHead) zaphelHead->SetActive(!isZaphel);
}

void UISkin::OnPutOnClicked() {
  if (onPutOnClicked) onPutOnClicked(npcSkins);
}

void UISkin::OnBuyClicked() {
  if (onBuyClicked) onBuyClicked(npcSkins);
}
