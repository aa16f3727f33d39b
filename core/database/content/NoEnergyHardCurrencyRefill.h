#pragma once
// NoEnergyHardCurrencyRefill: the energy refill the out-of-energy offer sells once the panel
// has been shown often enough.
#include "core/database/AssetReader.h"
#include "core/database/content/ShopItem.h"

struct NoEnergyHardCurrencyRefill {
  int minNoEnergyPanelShows = 0;
  const ShopItem* item = nullptr;

  void Read(const AssetReader& in) {
    in.Read("minNoEnergyPanelShows", minNoEnergyPanelShows);
    in.Read("item", item);
  }
};
