#include "core/database/content/ItemCategory.h"

#include <stdexcept>

#include "core/database/content/BagLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/World.h"

void ItemInCategory::Read(const AssetReader& in) { in.Read("_Item", item_); }

int ItemCategory::GetLevelOfItem(const Item* item) const {
  if (!item) throw std::logic_error("The chain " + Name + " was asked for the level of no item");
  if (item->Type() == ItemType::BAG) {
    if (!item->BagLevel()) throw std::logic_error("The bag " + item->Name + " has no bag level");
    return item->BagLevel()->Level();
  }
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].Item() == item) return static_cast<int>(i) + 1;
  throw std::logic_error("The item " + item->Name + " is not in the chain " + Name);
}

void ItemCategory::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("_ItemType", itemType_);
  in.Read("_AssociatedWorld", associatedWorld_);
  in.Read("_ItemInCategories", entries_);
  for (auto& entry : entries_) entry.SetItemCategory(this);
}
