#pragma once
// CollectionDataAsset: the collection book's content. The database loads its identity; the feature that uses it adds its fields
// here and reads them in Read.
#include "core/database/DataAsset.h"

class CollectionDataAsset : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(CollectionDataAsset)
};
