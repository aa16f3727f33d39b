#include "core/database/content/Item.h"

#include "core/database/content/BagLevel.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/ItemIconSource.h"
#include "core/database/content/World.h"

engine::SpritePtr Item::Icon() const {
  const auto& lookup = ItemIconSource::Get().lookup;
  return lookup ? lookup(ID) : nullptr;
}

void Item::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("iconReference", iconReference);
  in.Read("_Type", type_);
  in.Read("_CurrencyType", currencyType_);
  in.Read("_CurrencyToGive", currencyToGive_);
  in.Read("_BagLevel", bagLevel_);
  in.Read("_AssociatedWorld", associatedWorld_);
  in.Read("_ItemCategory", itemCategory_);
  in.Read("_MergeItem", mergeItem_);
}
