#pragma once
// UIStarterPack: the starter-pack popup - the pack's content, the time left in its window and the
// buy button. It finds (or, on a first offer, makes) the pack's record once network time is
// valid, then draws itself. Buying the pack ends the offer for good. Closed at the out-of-energy
// count that brought it instead of the out-of-energy popup, it hands over to that popup.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shop/offers/StarterPackItem.h"
#include "shop/ui/UI_ShopItemButton.h"

class ShopItemPack;
struct ShopPackSaveData;

class UIStarterPack : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  const ShopItemPack* shopItemPack = nullptr;
  std::vector<engine::Ref<StarterPackItem>> starterPackItems;
  engine::Ref<UI_ShopItemButton> button;
  engine::Ref<engine::Text> timeText;
  std::shared_ptr<ShopPackSaveData> shopPackSaveData;

  // Seconds since the offer was first made, and left of its window (negative once it is over);
  // 0 and the whole window before the record is found.
  float elapasedTime() const;
  float packRemainingTime() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The buy button: buys the pack when the player can pay it; nothing is granted unpaid.
  void OnButtonClicked();
  // The close button.
  void Close();
  // The record is found and the popup drawn (network time was valid).
  bool setUp() const { return setUp_; }

 private:
  void FindOrCreateRecord();
  void SetupView();
  void OnShopItemBought(const std::string& shopItemId);
  engine::EventToken token_ = 0;
  bool setUp_ = false;
};
