/*
 * Switches one button between its looks by showing one text and colouring the face and label.
 * Setup starts from ResetButton, which hides the texts, then picks a look from the item's state
 * and cost. The current text and current button data are shared state: the colouring methods read
 * them, so they must be set first. Face and label are coloured separately, by
 * SetButtonInteractable and SetInteractable.
 */
#include "shop/ui/UI_ShopItemButton.h"

#include "core/database/GameData.h"
#include "core/database/content/Currency.h"
#include "core/database/content/ShopItem.h"
#include "core/localization/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "progression/currencies/CurrencyManager.h"

namespace {

// The sprite key of a currency's icon in rich texts: the currency visuals' asset first, else the
// content's currency of that type.
std::string CurrencyTextIcon(CurrencyType type) {
  // The first visual of the type ends the search. If it has no currency, the content's container
  // is still asked. An empty result makes PriceLabel leave out the icon tag.
  const Currency* currency = nullptr;
  if (auto* manager = Currencies::CurrencyManager::Instance(); manager && manager->CurrencyVisuals())
    for (const auto& data : manager->CurrencyVisuals()->currencyDatas())
      if (data.CurrencyType() == type) {
        currency = data.currency();
        break;
      }
  if (!currency)
    if (auto* data = GameData::Instance(); data && data->DatabaseReferences && data->DatabaseReferences->CurrencyContainer())
      currency = data->DatabaseReferences->CurrencyContainer()->GetCurrency(type);
  return currency && currency->textIcon ? currency->textIcon->key : std::string();
}

constexpr float kOutlineWidth = 4;

// The label's colour and the colour of the outline drawn around its glyphs; a clear outline
// takes the outline away (a disabled look is dark text on a pale face).
void SetColors(OutlinedText* text, engine::Color main, engine::Color outline) {
  if (!text) return;
  // The label and its outline copy get the same colours, and either may be missing.
  for (auto* label : {text->text.get(), text->outlineText.get()}) {
    if (!label) continue;
    label->SetColor(main);
    label->SetOutline(outline, outline.a > 0 ? kOutlineWidth : 0);
  }
}

}  // namespace

void ButtonData::Setup(engine::Button* button, OutlinedText* text, const std::string& mainAddition,
                       const std::string& outlineAddition) const {
  if (!button || !text) return;
  // Hiding switches off the image and button components, not the object, so ResetButton can switch
  // them on again. The texts below are still written.
  if (!showButton) {
    if (auto* image = button->GetComponent<engine::Image>()) image->SetEnabled(false);
    button->SetEnabled(false);
  } else if (resetVisuals && text->text) {
    // Only the outline is set here; the label's own colour comes later from SetInteractable.
    text->text->SetOutline(outlineColor, outlineColor.a > 0 ? kOutlineWidth : 0);
  }
  // With a key for "Buy" and an addition of " 50", the text reads "Buy 50", or just "Buy" when
  // addIcons is off. Without a key the addition is the whole text and addIcons has no say.
  if (!localizedText.empty()) {
    const std::string words = Localization::GetTranslation(localizedText);
    text->SetText(addIcons ? words + mainAddition : words);
    text->SetOutlineText(addIcons ? words + outlineAddition : words);
  } else {
    text->SetText(mainAddition);
    text->SetOutlineText(outlineAddition);
  }
}

std::string UI_ShopItemButton::PriceLabel(int amount, const std::string& iconSprite) {
  // 50 with the icon "gem" gives " 50 <sprite name=gem>". An empty icon gives " 50 " with the
  // trailing space kept.
  return engine::Format(" {0} {1}", amount, iconSprite.empty() ? std::string() : "<sprite name=" + iconSprite + ">");
}

void UI_ShopItemButton::Show(const engine::Ref<OutlinedText>& text) {
  // Earlier texts are not hidden here, so a caller changing looks must run ResetButton first. A
  // null text also becomes current, and SetInteractable then does nothing.
  currentText_ = text;
  if (text) text->gameObject()->SetActive(true);
}

void UI_ShopItemButton::SetButtonInteractable(bool interactable) {
  if (!button) return;
  button->SetInteractable(interactable);
  if (auto* image = button->GetComponent<engine::Image>()) {
    // The face depends on the current button data, so that must be set before this call or a
    // rewarded button gets the ordinary face.
    const bool rewarded = currentButtonData_ == &buyRewardedAdButtonData;
    image->SetColor(interactable ? (rewarded ? rewardedFace : buttonFace) : disabledFace);
  }
}

void UI_ShopItemButton::ResetButton() {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->SetEnabled(true);
  button->SetEnabled(true);
  // Cleared before the next call, so the reset button gets the ordinary face even after a rewarded
  // look.
  currentButtonData_ = nullptr;
  SetButtonInteractable(true);
  for (auto* text : {&costText, &freeTextMesh, &ownedTextMesh, &rewardedTextMesh, &soldOutTextMesh})
    if (*text) (*text)->gameObject()->SetActive(false);
}

// The looks are tried in a fixed order: owned, rewarded ad, free, price. An owned item therefore
// shows as owned whatever its cost.
void UI_ShopItemButton::Setup(bool canBuy, const ShopItem* shopItem) {
  if (!button || !shopItem) return;
  ResetButton();
  _settedUp = true;
  if (shopItem->IsOwned()) {
    Show(ownedTextMesh);
    // Only the button and its face are disabled; the owned text keeps its own colours.
    SetButtonInteractable(false);
    return;
  }
  if (shopItem->shopCost().type() == ShopItemType::RewardedAd) {
    SetRewardedText(canBuy);
    return;
  }
  const auto costs = shopItem->shopCost().GetCostList(0);
  currentButtonData_ = &canBuyButtonData;
  SetButtonInteractable(canBuy);
  // An item without costs is free, but canBuy can still disable it.
  if (costs.empty()) {
    Show(freeTextMesh);
    SetInteractable(canBuy);
    return;
  }
  // Only the first entry is drawn; the others still count for can-buy and are spent.
  Show(costText);
  const std::string label = PriceLabel(costs.front().amount, CurrencyTextIcon(costs.front().currencyType));
  // The outline copy gets the amount without the icon tag, so the icon is drawn once.
  canBuyButtonData.Setup(button.get(), costText.get(), label, PriceLabel(costs.front().amount, ""));
  // Must follow the set-up above, which writes the usable outline; for an unaffordable item the
  // disabled colours then replace it.
  SetInteractable(canBuy);
}

void UI_ShopItemButton::SetRewardedText(bool canBuy) {
  // Hides no other text, so it relies on a ResetButton before it, as Setup and
  // UI_ShopItem::SetupButton both do.
  Show(rewardedTextMesh);
  currentButtonData_ = &buyRewardedAdButtonData;
  const std::string icon = adIconSprite.empty() ? std::string() : " <sprite name=" + adIconSprite + ">";
  buyRewardedAdButtonData.Setup(button.get(), rewardedTextMesh.get(), icon, "");
  SetButtonInteractable(canBuy);
  SetInteractable(canBuy);
}

void UI_ShopItemButton::SetSoldOut() {
  // This also clears the button data, so only the disabled colours can apply to the sold-out text.
  ResetButton();
  Show(soldOutTextMesh);
  SetButtonInteractable(false);
  SetInteractable(false);
}

void UI_ShopItemButton::SetInteractable(bool interactable) {
  // Does nothing before the first Setup, or while no text is current.
  if (!_settedUp || !currentText_) return;
  // Usable without button data matches neither branch, and the text keeps the colours it has.
  if (interactable && currentButtonData_)
    SetColors(currentText_.get(), currentButtonData_->color, currentButtonData_->outlineColor);
  else if (!interactable)
    SetColors(currentText_.get(), disabledButtonTextColor, disabledButtonTextOutlineColor);
}
