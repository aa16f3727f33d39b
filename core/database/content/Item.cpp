/*
 * Finds an item's picture through the shared ItemIconSource and fills the item from its asset, the
 * base class's fields first and then its own.
 */
#include "core/database/content/Item.h"

#include "core/database/content/BagLevel.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/ItemIconSource.h"
#include "core/database/content/World.h"

engine::SpritePtr Item::Icon() const {
  const auto& lookup = ItemIconSource::Get().lookup;
  // An empty std::function throws when called, so the lookup is tested first; until one is set,
  // each item simply has no icon.
  return lookup ? lookup(ID) : nullptr;
}

void Item::Read(const AssetReader& in) {
  // The world loader files a world's own assets under "0" to "3" beside the item icons.
  if (ID == "0" || ID == "1" || ID == "2" || ID == "3")
    in.Fail("ID", "the IDs \"0\" to \"3\" name a world's own assets and cannot name an item");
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
