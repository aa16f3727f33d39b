#pragma once
// NPCSkins: a skin of the two main characters. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/AutomizedDataAsset.h"

class NPCSkins : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(NPCSkins)
};
