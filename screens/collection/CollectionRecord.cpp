/*
 * Files each obtained item under its chain in the player's record. TryAddItem takes the record
 * from the loaded preferences, and AddItem's result decides whether it saves, so reporting a known
 * item writes nothing.
 */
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
  // An entry whose item cannot be looked up is compared by ID alone.
  const ::Item* listed = entry.Item();
  return listed && listed->Name == item.Name;
}

}  // namespace

bool CollectionRecord::AddItem(CollectedItemData& record, const ::Item* item) {
  if (!item) return false;
  const ::ItemCategory* chain = item->ItemCategory();
  if (!chain) {
    Logger::LogWarning("CollectionRecord", "Item " + item->ID + " belongs to no chain; the collection book skips it");
    return false;
  }
  auto it = std::find_if(record.collection.begin(), record.collection.end(),
                         [&](const auto& entry) { return entry && entry->ItemCategoryId == chain->ID; });
  if (it == record.collection.end()) {
    // A chain met for the first time gets an empty entry at the end. push_back may move the
    // vector's storage, so `it` is taken afresh afterwards.
    record.collection.push_back(
        std::make_shared<CollectionData>(chain->ID, std::vector<std::shared_ptr<ItemData>>{}, false));
    it = std::prev(record.collection.end());
  }
  auto& items = (*it)->Items;
  // Null entries are passed over, here and in the chain search.
  if (std::any_of(items.begin(), items.end(), [&](const auto& entry) { return entry && SameItem(*entry, *item); }))
    return false;
  items.push_back(std::make_shared<ItemData>(item->ID, false));
  return true;
}

void CollectionRecord::TryAddItem(const ::Item* item) {
  auto* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->collectedItemData()) return;
  if (AddItem(*prefs->collectedItemData(), item)) prefs->SaveCollectedItems();
}

}  // namespace Collection
