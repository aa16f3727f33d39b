#pragma once
// The views of the shop's sections: a title and the cards under it; the daily deal and the flash
// sale add a countdown that rebuilds their cards (and so draws the next rotation) when it ends,
// and the flash sale two buttons that draw a new sale at once for currency or for a rewarded ad.
#include <string>

#include "core/ui/OutlinedText.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/ui/ShopSectionGenerator.h"
#include "shop/ui/UI_ShopItemButton.h"

class ShopItem;
class ShopSectionDailyDeal;
class ShopSectionFlashSale;
struct ShopDailyDealData;
struct ShopFlashSaleData;

class UI_ShopSection : public engine::Component {
 public:
  engine::Ref<OutlinedText> sectionNameText;
  engine::Ref<ShopSectionGenerator> sectionGenerator;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> content;
  const ShopSection* currentSection = nullptr;
  float headerHeight = 0;  // the title's strip above the content

  virtual void Setup(const ShopSection* section);
  // The view's height follows its laid-out cards.
  void FitHeight();
};

class UI_ShopSectionTimed : public UI_ShopSection {
 public:
  engine::Ref<engine::Text> _timeTextMesh;
  virtual float GetElapasedTime() { return 0; }
  virtual float GetRemainingTime() { return 0; }
  float elapasedTime() { return GetElapasedTime(); }
  float packRemainingTime() { return GetRemainingTime(); }
  void Update() override;
};

class UI_ShopSectionDailyDeal : public UI_ShopSectionTimed {
 public:
  const ShopSectionDailyDeal* shopSectionDailyDeal() const;
  ShopDailyDealData* shopDailyDealData() const;
  float GetElapasedTime() override;
  float GetRemainingTime() override;
};

class UI_ShopSectionFlashSale : public UI_ShopSectionTimed {
 public:
  engine::Ref<UI_ShopItemButton> refreshForCurrencyButton, refreshForRewardButton;
  const ShopItem* refreshByCurrencyItem = nullptr;
  const ShopItem* refreshByRewardedItem = nullptr;

  const ShopSectionFlashSale* shopSectionFlashSale() const;
  ShopFlashSaleData* shopFlashSaleData() const;
  void Setup(const ShopSection* section) override;
  float GetElapasedTime() override;
  float GetRemainingTime() override;
  void RefreshForCurrency();
  void RefreshForReward();

 private:
  void RefreshBy(const ShopItem* item);
};

class UI_ShopSectionPack : public UI_ShopSection {};
