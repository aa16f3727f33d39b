#pragma once
// UI_ShopPack: the card of the pack a pack section offers - its name, countdown, content rows and
// buy button. Buying it marks the offer bought, so the rebuild that follows offers the next pack.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "shop/ui/UI_ShopItem.h"

struct ShopPackSaveData;

class UI_ShopPack : public UI_ShopItem {
 public:
  engine::Ref<OutlinedText> _outlinedSectionName;
  engine::Ref<engine::Text> _timeText;
  std::string _itemPackTemplate;  // template key of one content row
  engine::Ref<engine::RectTransform> _itemsParent;
  const ShopItemPack* sectionPackData = nullptr;
  std::shared_ptr<ShopPackSaveData> shopPackSaveData;
  engine::Ref<ShopSectionGenerator> shopSectionGenerator;

  float elapasedTime() const;
  float packRemainingTime() const;

  void Setup(const ShopItemPack* pack, ShopSectionGenerator* generator) override;
  void OnButtonPressed() override;
  void Update() override;

 protected:
  std::function<void()> PurchaseEffect() override;

 private:
  bool setUp_ = false;
};
