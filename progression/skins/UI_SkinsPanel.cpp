/*
 * Runs the skins window: which character is on display, what each one wears, and which purchases
 * still await the shop. Init makes the card slots and puts on Mirel's saved skin. Putting on,
 * buying and switching character lead to the same WearNewSkin, which saves the choice, updates the
 * preview and refreshes the cards through Show. isZaphel decides whose skin is read or written, so
 * it has to be right before any of these run.
 */
#include "progression/skins/UI_SkinsPanel.h"

#include <algorithm>

#include "core/ShopActions.h"
#include "core/audio/AudioController.h"
#include "core/database/content/NPCSkins.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/FindById.h"
#include "core/save/records/SkinsData.h"
#include "engine/core/GameObject.h"
#include "progression/skins/SkinCardList.h"
#include "progression/skins/SkinLinks.h"
#include "progression/skins/SkinLook.h"
#include "progression/skins/UIDresserPopup.h"
#include "progression/skins/UISkin.h"
#include "progression/skins/UISkinsGenerator.h"

namespace {

// Null while there are no preferences; the callers then leave the save and the cards alone.
SkinsData* Skins() {
  UserPreferences* prefs = UserPreferences::Instance();
  return prefs ? prefs->skinsData().get() : nullptr;
}

}  // namespace

void UI_SkinsPanel::OnEnable() { SkinLinks::Current().registerSkinsPanel(gameObject()); }

void UI_SkinsPanel::OnDisable() {
  // A purchase started here stays pending while the window is closed: the payment is made.
  SkinLinks::Current().registerSkinsPanel(nullptr);
}

void UI_SkinsPanel::OnDestroy() {
  // The handler captures this window, so it must be removed before the window goes away.
  if (listening_) ShopActions::OnShopItemBought.Remove(boughtToken_);
  listening_ = false;
}

const NPCSkins* UI_SkinsPanel::DefaultSkin() const {
  for (const NPCSkins* skin : nPCSkinsContainer)
    if (skin) return skin;
  return nullptr;
}

const NPCSkins* UI_SkinsPanel::CurrentSkin(bool zaphel) const {
  SkinsData* skins = Skins();
  if (!skins) return nullptr;
  const std::string& id = zaphel ? skins->zaphelCurrentSkinID : skins->mirelCurrentSkinID;
  if (const NPCSkins* skin = FindById(nPCSkinsContainer, id)) return skin;
  return FindById(bonusSkinsContainer, id);
}

void UI_SkinsPanel::Init() {
  uiSkins.clear();
  isZaphel = false;
  // The slots have to exist before WearNewSkin, because that call ends in Show, which fills them.
  Generate();
  WearNewSkin(CurrentSkin(false));
}

void UI_SkinsPanel::Generate() {
  SkinsData* skins = Skins();
  if (!_UISkinsGenerator || !skins) return;
  _UISkinsGenerator->Generate(SkinCardList::SkinsWithCards(nPCSkinsContainer, bonusSkinsContainer, *skins));
}

void UI_SkinsPanel::Show() {
  if (skinRectTransform) skinRectTransform->gameObject()->SetActive(true);
  SkinsData* skins = Skins();
  if (!skins) return;
  const std::vector<SkinData> cards = SkinCardList::Cards(nPCSkinsContainer, bonusSkinsContainer, *skins, isZaphel);
  auto putOn = [this](const NPCSkins* skin) { TryWearNewSkin(skin); };
  auto buy = [this](const NPCSkins* skin) { BuyNewSkin(skin); };
  // Stops at the shorter of the two lists: five cards and four slots fill four slots, and a slot
  // beyond the last card keeps its earlier content.
  for (std::size_t i = 0; i < cards.size() && i < uiSkins.size(); ++i) {
    UISkin* card = uiSkins[i].get();
    if (!card) continue;
    card->Initialize(cards[i], isZaphel, putOn, buy);
    if (cards[i].WornByOther) card->AssignAnotherCharacterDressed(isZaphel);
  }
}

void UI_SkinsPanel::TryWearNewSkin(const NPCSkins* skin) {
  if (!skin) return;
  // With Mirel on display and Zaphel wearing skin B, choosing B asks first, while choosing the
  // default skin goes straight through because both may wear it.
  if (skin != DefaultSkin() && CurrentSkin(!isZaphel) == skin && uiDresserPopup) {
    uiDresserPopup->Show(skin, isZaphel, [this](const NPCSkins* chosen) { ChangeSkinOnDefaultAndWearNew(chosen); });
    return;
  }
  WearNewSkin(skin);
}

void UI_SkinsPanel::ChangeSkinOnDefaultAndWearNew(const NPCSkins* skin) {
  SkinsData* skins = Skins();
  const NPCSkins* fallback = DefaultSkin();
  if (skins && fallback) {
    // The name is looked up for the character not on display, since each character has its own
    // skin names.
    const std::string name = SkinLook::NameInSkeleton(fallback, !isZaphel);
    // The setters are the reverse of those in WearNewSkin: the other character gets the default.
    // This comes first so that the refresh at the end already shows the change.
    if (isZaphel)
      skins->SetMirelSkin(fallback->ID, name);
    else
      skins->SetZaphelSkin(fallback->ID, name);
  }
  WearNewSkin(skin);
}

void UI_SkinsPanel::WearNewSkin(const NPCSkins* skin) {
  SkinsData* skins = Skins();
  if (!skin || !skins) return;
  const std::string name = SkinLook::NameInSkeleton(skin, isZaphel);
  // Setting the skin writes the skins file and tells the characters in the scene.
  if (isZaphel)
    skins->SetZaphelSkin(skin->ID, name);
  else
    skins->SetMirelSkin(skin->ID, name);
  if (skeletonAnimation) skeletonAnimation->SetSkin(name);
  if (skinPreviewImage) skinPreviewImage->SetSprite(isZaphel ? skin->ZaphelSprite() : skin->MirelSprite());
  Show();
}

void UI_SkinsPanel::BuyNewSkin(const NPCSkins* skin) {
  if (buySkinParticle) buySkinParticle->Play();
  const ShopItem* item = skin ? skin->shopItem() : nullptr;
  SkinLinks& links = SkinLinks::Current();
  if (!item || !links.canBuyItem(item)) return;
  // A skin is listed once, however often it is tapped before the shop answers.
  if (std::find(pending_.begin(), pending_.end(), skin) == pending_.end()) pending_.push_back(skin);
  if (!listening_) {
    // Subscribed before buyShopItem is called, so a purchase announced during that very call is
    // still caught.
    boughtToken_ = ShopActions::OnShopItemBought.Add([this](std::string id) { OnShopItemBought(std::move(id)); });
    listening_ = true;
  }
  _selectedNpcSkin = skin;
  links.buyShopItem(item);
}

void UI_SkinsPanel::OnShopItemBought(std::string itemId) {
  auto it = std::find_if(pending_.begin(), pending_.end(), [&itemId](const NPCSkins* skin) {
    return skin && skin->shopItem() && skin->shopItem()->itemID() == itemId;
  });
  // The shop announces other purchases here too; an id that matches no pending skin is ignored.
  if (it == pending_.end()) return;
  // Copied out first, because erasing the entry invalidates the iterator.
  const NPCSkins* skin = *it;
  pending_.erase(it);
  if (pending_.empty() && listening_) {
    ShopActions::OnShopItemBought.Remove(boughtToken_);
    listening_ = false;
  }
  if (_selectedNpcSkin == skin) _selectedNpcSkin = nullptr;
  // Ownership is recorded before the skin is put on, so the refreshed cards already count it as
  // owned. It goes to the character on display now, even if the player switched after paying.
  if (SkinsData* skins = Skins()) skins->TryAddSkin(skin->ID);
  WearNewSkin(skin);
}

void UI_SkinsPanel::OnCharacterBtnClicked() {
  // Flipped first, so the calls below act on the character now coming into view. Putting its saved
  // skin on again is what refreshes the preview and the cards.
  isZaphel = !isZaphel;
  TryWearNewSkin(CurrentSkin(isZaphel));
  if (AudioController* audio = AudioController::instance()) audio->UseSound(changeCharacterButtonSound);
}

// Finds the first card whose shop item costs 0 in total. Cards get their skin in Show, so a slot
// not yet filled is skipped.
UISkin* UI_SkinsPanel::GetFreeSkin() const {
  for (const auto& card : uiSkins) {
    if (!card || !card->NpcSkin() || !card->NpcSkin()->shopItem()) continue;
    if (card->NpcSkin()->shopItem()->shopCost().GetTotalCost() == 0) return card.get();
  }
  return nullptr;
}

engine::Button* UI_SkinsPanel::FirstSkinBuyButton() const {
  UISkin* card = GetFreeSkin();
  return card ? card->BuyButton() : nullptr;
}

void UI_SkinsPanel::SetScrollActive(bool active) {
  if (!scrollRect) return;
  scrollRect->SetVertical(active);
}
