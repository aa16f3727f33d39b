#pragma once
// The shop's sections at run time: which items each shows now. A fixed section shows its list; a
// daily deal and a flash sale draw new items from their pools when their period is over; a pack
// section offers one pack at a time and the next one when it ran out or was bought. The rotations
// run when a section is read (the shop window reads them when it builds, after each purchase and
// when a countdown ends) and keep their state in the shop record.
#include <string>
#include <vector>

#include "core/database/content/ShopSection.h"

namespace Shop {

std::vector<const ShopItem*> GetSectionItems(const ShopSection& section);
// A pack section's title is its current pack's name.
std::string GetSectionName(const ShopSection& section);
// The template key of the section's cards; a pack section's is its current pack's.
std::string GetUIShopItemTemplate(const ShopSection& section);

// The pack on offer; none for a section without packs.
const ShopItemPack* GetActualPackData(const ShopSectionPack& section);
// A new flash sale for the current world, whatever the time left.
void Refresh(const ShopSectionFlashSale& section);

// Seconds of a rotation stamped `dateText` left in a period of `periodSeconds`; 0 or less when
// it is over. A text no culture reads, and a stamp more than one period ahead of the clock
// (a clock set back, an edited file), count as over.
double RemainingSeconds(const std::string& dateText, int periodSeconds);

}  // namespace Shop
