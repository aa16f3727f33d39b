#pragma once
// UI_ShopItem: the card of one shop item - background, picture, amount, sale and best-value
// badges and the buy button - and the base of every buy widget. A press buys through the shop
// controller; what follows the purchase (rebuilding the shop window, the effect, the sound, a
// rotation's bookkeeping) is handed to the controller's purchase watch, so it happens once even
// when the card is rebuilt while a rewarded ad plays.
#include <functional>
#include <memory>

#include "core/ui/OutlinedText.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shop/ui/UI_ShopItemButton.h"

class ShopItem;
class ShopItemPack;
struct ShopItemSaveData;
class ShopSectionGenerator;

class UI_ShopItem : public engine::Component {
 public:
  engine::Ref<engine::Image> itemBGImage, itemIconImage, saleImage, bestValueImage;
  engine::Ref<OutlinedText> saleTextMesh, amountTextMesh;
  engine::Ref<UI_ShopItemButton> shopItemButton;
  const ShopItem* shopItem = nullptr;
  bool shouldPlayParticles = false;
  std::shared_ptr<ShopItemSaveData> shopItemSaveData;
  bool subscripted = false;
  bool rewardedIsReady = false;

  // False once this card's rewarded item was taken in its rotation; else the controller's test.
  virtual bool canBuy();
  virtual void Setup(const ShopItem* item);
  virtual void SetupPromos();
  virtual void SetupIcons();
  virtual bool IsRewardedBought() { return false; }
  virtual void Setup(const ShopItemPack* pack, ShopSectionGenerator* generator) {}
  virtual void OnButtonPressed();

  void SetupButton();
  // The advertising controller loaded a rewarded ad: draw the button usable again.
  void RewardedAdReady();
  void OnDestroy() override;

  // The buy sound every buy widget plays when its purchase is announced.
  static void PlayBuySound();

 protected:
  // What follows this card's purchase; made of values, since the card may be gone by then.
  virtual std::function<void()> PurchaseEffect();
  // Watches the purchase and buys; a purchase of this item already in flight is not repeated.
  void Buy();
};
