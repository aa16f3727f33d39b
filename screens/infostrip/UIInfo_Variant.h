#pragma once
// UI::Info::UIInfo_Variant: one panel of the information strip - a chest, a bag on cooldown, a
// duplicate's bubble... - with the texts and buttons its case needs (the others stay none). It
// fades in and out, locks its buttons until the tutorial that introduces them is done, runs the
// bomb and wand clocks while it shows, and buys a duplicate's unlock through the shop.
#include <string>

#include "core/database/AudioType.h"
#include "core/database/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "screens/infostrip/InfoType.h"

class Item;
class ItemManager;
class ShopItem;
class UI_ShopItemButton;
namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
namespace Grids {
class WorldTileManager;
}

namespace UI {
class BaseButton;
class TextWithIconButton;
}  // namespace UI

namespace UI::Info {

class UIInfo;

class UIInfo_Variant : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.1f;

  InfoType _InfoType = InfoType::NO_ITEM_SELECTED;
  TutorialType _unlockButtonsAfterTutorialType = TutorialType::Merging;
  engine::Ref<engine::Text> _LeftHeaderText, _timerText, _cooldownLeftTimeText, _LeftInsideText;
  engine::Ref<BaseButton> _CenterTrashButton;
  engine::Ref<TextWithIconButton> _RightSellButton, _RightSpeedUpButton;
  engine::Ref<BaseButton> _RightTrashButton;
  engine::Ref<TextWithIconButton> _RightBuyButtonHardCurrency;
  engine::Ref<UI_ShopItemButton> _shopItemButton;
  engine::Ref<engine::Text> _bombTimeText;
  engine::Ref<engine::Image> _bombRequiredItemImage;
  engine::Ref<engine::Text> _wandTimeText;
  engine::LocalizedString _wandTimeReadyTextLocalizedString;
  AudioType _TrashButtonClickedSound = AudioType::Klikniecie_przycisku_smietnika_na_panelu;
  AudioType _SellButtonClickedSound = AudioType::Klikniecie_przycisku_sprzedania_przedmiotu;
  AudioType _SpeedUpButtonClickedSound = AudioType::Klikniecie_przycisku_przyspieszenia_cooldowna_wgeneratorze;
  AudioType _WatchAdButtonClickedSound = AudioType::Wszytkie_przyciski;
  AudioType _UnlockDuplicateByHardCurrencyClickedSound = AudioType::Klikniecie_przycisku_odblokowania_duplikatu_za_diamenty;
  AudioType _CrashDuplicateBubbleSound = AudioType::Znikniecie_duplikatu;

  InfoType GetInfoType() const { return _InfoType; }
  bool isShown() const { return _isShown; }
  const ::ShopItem* selectedShopItem() const { return _selectedShopItem; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void ShowHide(bool value, bool immediately);
  void HandleButtons();

  void SetupTimerText(const std::string& text);
  // Writes only where this panel has a duplicate timer.
  void SetupDuplicateTime(float secondsLeft);
  void SetupCooldownLeftTimeText(float secondsLeft);
  // Sets the unlock button up for the duplicate's shop item; without one the button stays locked.
  void SetupPriceOnDuplicateButton(const ::Item* item);
  void SetupPriceOnSellButton(int price);
  void SetupPriceOnSpeedUpButton(int price);
  void SetupPriceOnBuyForHardCurrencyButton(int price);
  void SetupBombRequiredItem(const ::Item* item);
  void SetupBombItemManager(ItemManager* item);
  void SetupWandItemManager(ItemManager* item);

  // The scene's button handlers.
  void OnTrashButtonClicked();
  void OnSellButtonClicked();
  void OnSpeedUpButtonClicked();
  void OnDuplicateBuy();

 private:
  void RefreshBombTimer();
  void RefreshWandTimer();
  void SetWandText(const std::string& text);
  void FollowWandReadyText(bool follow);
  void OnShopItemBought(std::string itemId);
  void StopWatchingPurchase();
  static void PlaySound(AudioType type);

  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  engine::Ref<UIInfo> _UIInfo;
  engine::tween::Tween _Tweener;
  const ::Item* _currentItem = nullptr;
  const ::ShopItem* _selectedShopItem = nullptr;
  // The duplicate and its tile as they were when the unlock was pressed: the player may select
  // something else while the purchase (a rewarded ad) runs.
  engine::Ref<ItemManager> _purchaseItem;
  engine::Ref<engine::Component> _purchaseTile;
  engine::EventToken _purchaseToken{};
  bool _isShown = false;
  engine::Ref<ItemManager> _itemManager;
  bool _wandIsReadyTextSet = false;
  engine::EventToken _wandReadyToken{};
  bool _followingWandReady = false;
};

}  // namespace UI::Info
