/*
 * Loads wheel rewards in two steps: the derived readers call the shared one first, then add their
 * item or skin. Skipping that call would leave weight and amount at 1.
 */
#include "core/database/content/WheelOfFortuneReward.h"

#include "core/database/content/Item.h"
#include "core/database/content/NPCSkins.h"

namespace WheelOfFortune {

void WheelOfFortuneReward::Read(const AssetReader& in) {
  in.Read("_Weight", _Weight);
  in.Read("Amount", Amount);
  in.Read("Icon", Icon);
  in.Read("rarity", rarity);
}

void WheelOfFortuneItem::Read(const AssetReader& in) {
  WheelOfFortuneReward::Read(in);
  in.Read("_Item", _Item);
}

void WheelOfFortuneSkin::Read(const AssetReader& in) {
  WheelOfFortuneReward::Read(in);
  in.Read("Skin", Skin);
}

}  // namespace WheelOfFortune
