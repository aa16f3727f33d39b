#pragma once
// Currency: a currency asset (coins, gems, energy, stars). The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class Currency : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(Currency)
};
