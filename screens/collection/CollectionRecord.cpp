#include "screens/collection/CollectionRecord.h"

#include <algorithm>
#include <memory>

#include "core/Logger.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/save/UserPreferences.h"

namespace Collection {

namespace {

// The book lists an item once per asset name; the ID is the quick check of that.
bool SameItem(const ItemData& entry, const ::Item& item) {
  if (entry.ItemID == item.ID) return true;
  const ::Item* listed = entry.Item();
  return listed && listed->Name == item.Name;
}

// The listed entry of the item itself (by asset), or none.
ItemData* ItemEntryOf(const CollectedItemData& record, const ::Item* item) {
  if (!item) return nullptr;
  CollectionData* chain = CollectionRecord::EntryOf(record, item->ItemCategory());
  if (!chain) return nullptr;
  for (const auto& entry : chain->Items)
    if (entry && entry->Item() == item) return entry.get();
  return nullptr;
}

void Save() {
  if (auto* prefs = UserPreferences::Instance()) prefs->SaveCollectedItems();
}

}  // namespace

CollectionData* CollectionRecord::EntryOf(const CollectedItemData& record, const ::ItemCategory* chain) {
  if (!chain) return nullptr;
  for (const auto& entry : record.collection)
    if (entry && entry->ItemCategory() == chain) return entry.get();
  return nullptr;
}

bool CollectionRecord::ContainsCategory(const CollectedItemData& record, const ::ItemCategory* chain) {
  return EntryOf(record, chain) != nullptr;
}

const std::vector<std::shared_ptr<ItemData>>* CollectionRecord::GetItemsByCategory(const CollectedItemData& record,
                                                                                 const ::ItemCategory* chain) {
  CollectionData* entry = EntryOf(record, chain);
  return entry ? &entry->Items : nullptr;
}

std::vector<const ::Item*> CollectionRecord::Discovered(const CollectedItemData& record, const ::ItemCategory* chain) {
  std::vector<const ::Item*> out;
  if (const auto* items = GetItemsByCategory(record, chain))
    for (const auto& entry : *items)
      if (const ::Item* item = entry ? entry->Item() : nullptr) out.push_back(item);
  return out;
}

bool CollectionRecord::HoldsItem(const CollectedItemData& record, const ::Item* item) {
  return ItemEntryOf(record, item) != nullptr;
}

bool CollectionRecord::IsItemUnlocked(const CollectedItemData& record, const ::Item* item) {
  const ItemData* entry = ItemEntryOf(record, item);
  return entry && entry->IsUnlocked;
}

bool CollectionRecord::IsCategoryUnlocked(const CollectedItemData& record, const ::ItemCategory* chain) {
  const CollectionData* entry = EntryOf(record, chain);
  return entry && entry->IsUnlocked;
}

bool CollectionRecord::UnlockItem(CollectedItemData& record, const ::Item* item) {
  ItemData* entry = ItemEntryOf(record, item);
  if (!entry || entry->IsUnlocked) return false;
  entry->IsUnlocked = true;
  return true;
}

bool CollectionRecord::UnlockCategory(CollectedItemData& record, const ::Item* item) {
  CollectionData* entry = item ? EntryOf(record, item->ItemCategory()) : nullptr;
  if (!entry || entry->IsUnlocked) return false;
  entry->IsUnlocked = true;
  return true;
}

bool CollectionRecord::AddItem(CollectedItemData& record, const ::Item* item) {
  if (!item) return false;
  const ::ItemCategory* chain = item->ItemCategory();
  if (!chain) {
    Logger::LogWarning("CollectionRecord", "Item " + item->ID + " belongs to no chain; the collection book skips it");
    return false;
  }
  CollectionData* entry = EntryOf(record, chain);
  if (!entry) {
    record.collection.push_back(
        std::make_shared<CollectionData>(chain->ID, std::vector<std::shared_ptr<ItemData>>{}, false));
    entry = record.collection.back().get();
  }
  auto& items = entry->Items;
  if (std::any_of(items.begin(), items.end(), [&](const auto& listed) { return listed && SameItem(*listed, *item); }))
    return false;
  items.push_back(std::make_shared<ItemData>(item->ID, false));
  return true;
}

CollectedItemData* CollectionRecord::Loaded() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->collectedItemData().get() : nullptr;
}

void CollectionRecord::TryAddItem(const ::Item* item) {
  CollectedItemData* record = Loaded();
  if (!record || !item || !item->ItemCategory()) {
    if (record) AddItem(*record, item);  // logs the chainless item
    return;
  }
  // A new chain is written on its own first, so the entry survives even if the item's write fails.
  if (!ContainsCategory(*record, item->ItemCategory())) {
    record->collection.push_back(std::make_shared<CollectionData>(item->ItemCategory()->ID,
                                                                  std::vector<std::shared_ptr<ItemData>>{}, false));
    Save();
  }
  if (AddItem(*record, item)) Save();
}

bool CollectionRecord::UnlockedItem(const ::Item* item) {
  CollectedItemData* record = Loaded();
  if (!record || !UnlockItem(*record, item)) return false;
  Save();
  return true;
}

bool CollectionRecord::UnlockedCategory(const ::Item* item) {
  CollectedItemData* record = Loaded();
  if (!record || !UnlockCategory(*record, item)) return false;
  Save();
  return true;
}

}  // namespace Collection
