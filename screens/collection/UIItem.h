#pragma once
// Collection::UIItem: one item slot of a chain row in the collection book. An obtained item
// shows its discovery gift until the player taps it; the tap pays the gift once: coins for the
// item, or, on the chain's last item while its prize is unclaimed, the chain's gems instead.
#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/collection/ItemIconLoad.h"

class Item;

namespace Collection {

class UIItem : public engine::Component {
 public:
  engine::Ref<engine::Image> image;  // the item icon
  engine::Ref<engine::GameObject> questionMark;
  engine::Ref<engine::GameObject> itemBackground;
  engine::Ref<engine::GameObject> standardGift;
  engine::Ref<engine::GameObject> finalGift;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> giftImage;
  engine::Ref<engine::GameObject> loadingImage;
  // The amounts the two gifts pay, shown on them.
  engine::Ref<engine::Text> giftPrizeText;
  engine::Ref<engine::Text> finalPrizeText;
  AudioType softCurencyGiftClickSound = AudioType::Klikniecie_prezentu_z_monetami;
  AudioType hardCurencyGiftClickSound = AudioType::Klikniecie_prezentu_z_diamentami;

  engine::Button* Button() const { return button.get(); }
  engine::Image* Image() const { return giftImage.get(); }
  const ::Item* item() const { return item_; }
  bool isCategoryUnlocker() const { return isCategoryUnlocker_; }
  const engine::AssetHandle& loadingIconHandle() const { return icon_.handle(); }

  // Subscribes the tap on `button`; the builder calls it once the slot's parts are in place.
  void WireButton();
  void OnDestroy() override;

  // Shows an empty slot: no picture, no gift, a question mark, nothing to tap.
  void ResetItem();
  // An unobtained item's slot: no sprite, a question mark.
  void Init();
  // Shows an obtained item (its icon once loaded) with its gift while unclaimed; the gift of
  // `isCategoryUnlocker` pays the chain's prize.
  engine::Routine Setup(const ::Item* item, bool isCategoryUnlocker);
  // Claims the gift: refused when it was already claimed (another open book), so it pays once.
  void OnClick();

 private:
  const ::Item* item_ = nullptr;
  bool isCategoryUnlocker_ = false;
  ItemIconLoad icon_;
};

}  // namespace Collection
