/*
 * Draws one wheel segment from the reward it holds: the picture, the amount and, for a rare
 * reward, the face behind them.
 */
#include "shop/wheel/ui/WheelPartController.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace WheelOfFortune::UI {

void WheelPartController::SetWheelItem(const WheelOfFortuneReward* reward, bool doUpdateVisuals) {
  _item = reward;
  taken = true;
  if (doUpdateVisuals) UpdateItemVisuals();
}

void WheelPartController::UpdateItemVisuals() {
  if (!_item) return;
  const bool skin = _item->RewardType() == WheelOfFortuneReward::WheelRewardType::Skin;
  if (_itemIcon) {
    _itemIcon->SetSprite(_item->Icon);
    if (auto* rect = _itemIcon->GetComponent<engine::RectTransform>()) {
      engine::Vec2 at = rect->anchoredPosition();
      // Only the height depends on the kind of reward; x stays as laid out.
      rect->SetAnchoredPosition({at.x, skin ? _skinHeight : _itemHeight});
    }
  }
  if (_itemAmount) _itemAmount->SetText(skin ? std::string() : engine::Format("x {0}", _item->Amount));
  if (_itemAmountBack) _itemAmountBack->SetActive(!skin);
  // Other rarities leave the background sprite as it was, and so does a rare reward whose face
  // sprite is not set.
  if (_backgroundImage && _item->rarity == WheelOfFortuneReward::WheelRewardRarity::Rare) {
    const engine::SpritePtr& face = skin ? _rareSkinBG : _rareItemBG;
    if (face) _backgroundImage->SetSprite(face);
  }
}

}  // namespace WheelOfFortune::UI
