#pragma once
// The starter pack's record in the shop save: the pack record whose id is the pack's, stamped
// with the moment the offer was first made. The manager, the popup and the HUD button share it.
#include <memory>

class ShopItemPack;
struct ShopPackSaveData;

namespace Shop::StarterPack {

// The first pack record of the pack; none when the offer was never made.
std::shared_ptr<ShopPackSaveData> FindRecord(const ShopItemPack& pack);
// A new record stamped with the game clock's time now, appended and written with the shop file.
std::shared_ptr<ShopPackSaveData> CreateRecord(const ShopItemPack& pack);
// Seconds of the pack's window left by the game clock; negative once it is over. A record
// without a stamp counts as made now.
double RemainingSeconds(const ShopItemPack& pack, const ShopPackSaveData& record);

}  // namespace Shop::StarterPack
