#pragma once
// Quests::UI::UI_ShopItemDailyQuestClaim: the watch-ad button of a watch-ad daily quest. It buys
// the daily-quest settings' ad item through the shop controller; once the ad was watched and the
// purchase announced it plays the buy sound and tells its row (onBuy), which counts the ad.
// Unlike a shop card it rebuilds no shop and shows no effect.
#include <string>

#include "engine/core/Event.h"
#include "shop/ui/UI_ShopItem.h"

namespace Quests::UI {

class UI_ShopItemDailyQuestClaim : public UI_ShopItem {
 public:
  // Raised when this button's purchase is announced; not saved.
  engine::ActionList onBuy;

  void OnButtonPressed() override;
  void OnShopItemBought(std::string itemId);
  void OnDestroy() override;
  // Waiting for the announcement of a purchase it started.
  bool waiting() const { return token_ != 0; }

 private:
  engine::EventToken token_ = 0;
};

}  // namespace Quests::UI
