/*
 * Runs one panel of the strip: its fade, its button locks, its price and timer texts, and the
 * purchase that unlocks a duplicate. UIInfo decides which panel is current and fills it through
 * the Setup methods, while button presses go back up to UIInfo. Widgets are optional, so a Setup
 * method does nothing on a panel that lacks its widget. While shown, a wand or bomb panel
 * refreshes its clock from Update. The purchase watch and the wand text subscription outlive a
 * single call and are both ended in OnDestroy.
 */
#include "screens/infostrip/UIInfo_Variant.h"

#include "board/items/ItemManager.h"
#include "board/tiles/ITileManager.h"
#include "core/ShopActions.h"
#include "core/audio/AudioController.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/ShopItem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/infostrip/InfoStripTexts.h"
#include "screens/infostrip/UIInfo.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/ui/BaseButton.h"
#include "shop/ShopController.h"
#include "shop/ui/UI_ShopItemButton.h"

namespace UI::Info {

namespace {

// Null covers each failed step alike: no item, no category or no duplicate price.
const ::ShopItem* DuplicateShopItem(const ::Item* item) {
  const ::ItemCategory* category = item ? item->ItemCategory() : nullptr;
  if (!category) return nullptr;
  const auto [found, shopItem] = category->GetDuplicatePrice(item);
  return found ? shopItem : nullptr;
}

}  // namespace

// The canvas group may be absent; ShowHide then switches the object on and off without a fade.
void UIInfo_Variant::Awake() {
  _CanvasGroup = GetComponent<engine::CanvasGroup>();
  _UIInfo = GetComponentInParent<UIInfo>();
}

void UIInfo_Variant::OnDestroy() {
  StopWatchingPurchase();
  FollowWandReadyText(false);
}

// Kills the running fade first: a fade-out left alive would switch the object off after the panel
// had been shown again. Input is blocked as soon as hiding starts but allowed only when the
// fade-in has finished.
void UIInfo_Variant::ShowHide(bool value, bool immediately) {
  _Tweener.Kill();
  const float duration = immediately ? 0.0f : kFadeSeconds;
  engine::CanvasGroup* group = _CanvasGroup.get();
  if (value) {
    // Runs on each show, so a tutorial completed since the last time takes effect then.
    HandleButtons();
    gameObject()->SetActive(true);
    if (group) {
      engine::Ref<engine::CanvasGroup> ref(group);
      // The callbacks hold references because the panel can be destroyed while a fade is running.
      _Tweener = engine::tween::DOFade(*group, 1, duration).OnComplete([ref] {
        if (!ref) return;
        ref->SetInteractable(true);
        ref->SetBlocksRaycasts(true);
      });
    }
  } else {
    if (group) {
      group->SetInteractable(false);
      group->SetBlocksRaycasts(false);
      engine::Ref<engine::GameObject> panel(gameObject());
      _Tweener = engine::tween::DOFade(*group, 0, duration).OnComplete([panel] {
        if (panel) panel->SetActive(false);
      });
    } else {
      gameObject()->SetActive(false);
    }
    // Ends the wand text subscription and resets its flag, so that the next wand shown starts from
    // a clean state.
    FollowWandReadyText(false);
    _wandIsReadyTextSet = false;
  }
  // Turns false when the fade-out starts, not when it ends, so Update stops refreshing the clocks
  // immediately.
  _isShown = value;
}

// Until the unlocking tutorial is completed, all five buttons are disabled; a missing tutorial
// manager counts as not completed.
void UIInfo_Variant::HandleButtons() {
  TutorialManager* tutorials = TutorialManager::Instance.get();
  const bool unlocked = tutorials && tutorials->TutorialCompleted(_unlockButtonsAfterTutorialType);
  if (!unlocked) {
    for (BaseButton* button : {_CenterTrashButton.get(), static_cast<BaseButton*>(_RightSellButton.get()),
                               static_cast<BaseButton*>(_RightSpeedUpButton.get()),
                               static_cast<BaseButton*>(_RightBuyButtonHardCurrency.get()), _RightTrashButton.get()})
      if (button) button->SetInteractable(false);
    return;
  }
  // Unlocked, the trash buttons stop looking locked; whether they may be pressed is left as it is.
  for (BaseButton* button : {_CenterTrashButton.get(), _RightTrashButton.get()}) {
    engine::Button* engineButton = button ? button->Button() : nullptr;
    if (!engineButton) continue;
    engine::SpriteState states = engineButton->spriteState();
    states.disabledSprite = nullptr;
    engineButton->SetSpriteState(states);
  }
}

void UIInfo_Variant::Update() {
  if (!_isShown) return;
  if (_InfoType == InfoType::FULL_WAND) RefreshWandTimer();
  if (_InfoType == InfoType::BOMB) RefreshBombTimer();
}

void UIInfo_Variant::SetupTimerText(const std::string& text) {
  if (_timerText) _timerText->SetText(text);
}

void UIInfo_Variant::SetupDuplicateTime(float secondsLeft) {
  // Only the duplicate's panel has the timer; any other panel on show keeps its texts.
  if (!_timerText) return;
  SetupTimerText(Texts::DuplicateTime(secondsLeft));
}

void UIInfo_Variant::SetupCooldownLeftTimeText(float secondsLeft) {
  if (!_cooldownLeftTimeText) return;
  _cooldownLeftTimeText->SetText(Texts::CooldownTime(secondsLeft));
}

// Remembers the item for OnDuplicateBuy, which looks its price up again when pressed. A null item
// is the way to say that there is nothing to buy.
void UIInfo_Variant::SetupPriceOnDuplicateButton(const ::Item* item) {
  _currentItem = item;
  if (!_shopItemButton) return;
  const ::ShopItem* shopItem = DuplicateShopItem(item);
  if (!shopItem) {
    // Nothing to buy: the button must not start a purchase of nothing.
    if (engine::Button* button = _shopItemButton->BuyButton()) button->SetInteractable(false);
    _shopItemButton->SetInteractable(false);
    return;
  }
  ShopController* shop = ShopController::Instance();
  // Without a shop controller the button is set up as not purchasable.
  _shopItemButton->Setup(shop && shop->CanBuyItem(shopItem, 0), shopItem);
}

void UIInfo_Variant::SetupPriceOnSellButton(int price) {
  if (_RightSellButton) _RightSellButton->SetPriceText(price);
}

void UIInfo_Variant::SetupPriceOnSpeedUpButton(int price) {
  if (_RightSpeedUpButton) _RightSpeedUpButton->SetPriceText(price);
}

void UIInfo_Variant::SetupPriceOnBuyForHardCurrencyButton(int price) {
  if (_RightBuyButtonHardCurrency) _RightBuyButtonHardCurrency->SetPriceText(price);
}

void UIInfo_Variant::SetupBombRequiredItem(const ::Item* item) {
  // A null item clears the picture, so the previous bomb's item does not stay visible.
  if (_bombRequiredItemImage) _bombRequiredItemImage->SetSprite(item ? item->Icon() : nullptr);
}

void UIInfo_Variant::SetupBombItemManager(ItemManager* item) {
  _itemManager = item;
  RefreshBombTimer();
}

// RefreshWandTimer does nothing while the panel is hidden. UIInfo calls this before showing the
// panel, so the first clock text comes from Update.
void UIInfo_Variant::SetupWandItemManager(ItemManager* item) {
  _itemManager = item;
  RefreshWandTimer();
}

void UIInfo_Variant::RefreshBombTimer() {
  ItemManager* item = _itemManager.get();
  if (!item) return;
  const engine::TimeSpan left = item->GetBombTimeLeft();
  if (_bombTimeText) _bombTimeText->SetText(Texts::ClockTime(left));
  // At zero the panel hides itself; that clears _isShown, so Update does not come here again for
  // this bomb.
  if (left.Ticks() <= 0) ShowHide(false, false);
}

// While time is left, zero included, the clock is written and the ready text is dropped. Once the
// time is negative the ready text takes over, and the flag makes that switch happen once instead
// of on each frame.
void UIInfo_Variant::RefreshWandTimer() {
  ItemManager* item = _itemManager.get();
  if (!_isShown || !item || !item->IsWandOnCooldown()) return;
  const engine::TimeSpan left = item->GetWandTimeLeft();
  if (left.Ticks() >= 0) {
    if (_wandTimeText) _wandTimeText->SetText(Texts::ClockTime(left));
    FollowWandReadyText(false);
    _wandIsReadyTextSet = false;
  } else if (!_wandIsReadyTextSet) {
    FollowWandReadyText(true);
    _wandIsReadyTextSet = true;
  }
}

void UIInfo_Variant::SetWandText(const std::string& text) {
  if (_wandTimeText) _wandTimeText->SetText(text);
}

// Subscribes to or leaves the localised ready text. A call that asks for the current state does
// nothing, so repeated calls neither stack subscriptions nor remove one twice.
void UIInfo_Variant::FollowWandReadyText(bool follow) {
  if (follow == _followingWandReady) return;
  _followingWandReady = follow;
  if (follow) {
    engine::Ref<UIInfo_Variant> self(this);
    _wandReadyToken = _wandTimeReadyTextLocalizedString.Subscribe(
        [self](const std::string& text) {
          if (self) self->SetWandText(text);
        },
        this);
  } else {
    engine::LocalizedString::Unsubscribe(_wandReadyToken);
    _wandReadyToken = {};
  }
}

// UIInfo does the work on the selected item; the sound follows whether or not anything was
// removed.
void UIInfo_Variant::OnTrashButtonClicked() {
  if (_UIInfo) _UIInfo->OnTrashButtonClicked();
  PlaySound(_TrashButtonClickedSound);
}

void UIInfo_Variant::OnSellButtonClicked() {
  if (_UIInfo) _UIInfo->OnSellButtonClicked();
  PlaySound(_SellButtonClickedSound);
}

void UIInfo_Variant::OnSpeedUpButtonClicked() {
  if (_UIInfo) _UIInfo->OnSpeedUpButtonClicked();
  PlaySound(_SpeedUpButtonClickedSound);
}

// Starts the purchase and remembers what it is for: the shop item, the duplicate and the tile it
// lies on. OnShopItemBought finishes the job when the shop reports the item as bought.
void UIInfo_Variant::OnDuplicateBuy() {
  const ::ShopItem* shopItem = DuplicateShopItem(_currentItem);
  ShopController* shop = ShopController::Instance();
  if (!shopItem || !shop) return;
  // Drops an earlier purchase still being watched, so that at most one handler is subscribed.
  StopWatchingPurchase();
  _selectedShopItem = shopItem;
  // The unlock goes to the duplicate on show now, whatever the player selects while it is paid.
  ItemManager* item = _UIInfo ? _UIInfo->lastItemManager() : nullptr;
  _purchaseItem = item;
  _purchaseTile = item ? dynamic_cast<engine::Component*>(item->AttachedTile()) : nullptr;
  engine::Ref<UIInfo_Variant> self(this);
  // Subscribed before BuyShopItem is called, so a purchase reported from within that call is not
  // missed.
  _purchaseToken = ShopActions::OnShopItemBought.Add([self](std::string id) {
    if (self) self->OnShopItemBought(std::move(id));
  });
  shop->BuyShopItem(shopItem, 0);
}

// Other purchases are reported through the same event, so an id that does not match is ignored and
// the watch goes on.
void UIInfo_Variant::OnShopItemBought(std::string itemId) {
  const ::ShopItem* bought = _selectedShopItem;
  if (!bought || itemId != bought->itemID()) return;
  // Copied out before StopWatchingPurchase, which clears these fields.
  ItemManager* item = _purchaseItem.get();
  engine::Component* tile = _purchaseTile.get();
  StopWatchingPurchase();
  if (_UIInfo) _UIInfo->UnlockDuplicate(item, tile);
  PlaySound(bought->shopCost().type() == ShopItemType::RewardedAd ? _WatchAdButtonClickedSound
                                                                    : _UnlockDuplicateByHardCurrencyClickedSound);
  PlaySound(_CrashDuplicateBubbleSound);
}

// Forgets the pending purchase and its targets; with none pending it merely resets fields that are
// already empty.
void UIInfo_Variant::StopWatchingPurchase() {
  if (_purchaseToken) ShopActions::OnShopItemBought.Remove(_purchaseToken);
  _purchaseToken = {};
  _selectedShopItem = nullptr;
  _purchaseItem = engine::Ref<ItemManager>();
  _purchaseTile = engine::Ref<engine::Component>();
}

void UIInfo_Variant::PlaySound(AudioType type) {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

}  // namespace UI::Info
