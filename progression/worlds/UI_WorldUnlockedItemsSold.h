#pragma once
// UI_WorldUnlockedItemsSold: after a world switch, the popup that tells the player what the
// backpack's items of the last world fetched. Closing it pays the coins and the energy.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UI_WorldUnlockedItemsSold : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  engine::Ref<engine::Text> textCoinsAmount;
  int coinsFromItemsAmount = 0;
  int energyFromItemsAmount = 0;

  // Empties the backpack's rows and shows the coins.
  void Show(int coins, int energy);
  // Pays the coins and the energy; a second press pays nothing more.
  void Hide();
  void Close();
  // The coins and the energy have been paid.
  bool paid() const { return paid_; }

 private:
  bool paid_ = false;
};
