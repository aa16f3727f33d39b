#pragma once
// WheelOfFortuneData: the wheel of fortune's rewards and timings. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/DataAsset.h"

class WheelOfFortuneData : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(WheelOfFortuneData)
};
