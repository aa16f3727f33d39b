/*
 * Loads an item chain and answers what a merge asks of it. The questions about duplicates, extra
 * drops and prices go through one search that takes the first entry holding the item, so a later
 * entry for the same item has no say in them. Levels come from an entry's position, which makes
 * the order of the entries part of the content. Reordering works backwards from the item that
 * merges into nothing and replaces the entries only once the whole line is found.
 */
#include "core/database/content/ItemCategory.h"

#include <algorithm>
#include <stdexcept>

#include "core/database/GameData.h"
#include "core/database/content/BagLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/ShopItem.h"
#include "core/database/content/World.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/utility/ExtensionMethods.h"
#include "engine/core/Log.h"

void ItemInCategory::Read(const AssetReader& in) {
  in.Read("_Item", item_);
  in.Read("_CanDropDuplicate", canDropDuplicate_);
  in.Read("_Duplicate_Chance", duplicateChance_);
  in.Read("_duplicateBuyShopItem", duplicateBuyShopItem_);
  in.Read("_CanDropExtraItems", canDropExtraItems_);
  in.Read("_overrideGlobalExtraItemChance", overrideGlobalExtraItemChance_);
  in.Read("_extraItemDropChance", extraItemDropChance_);
  in.Read("_useExtraItemListFromGlobalData", useExtraItemListFromGlobalData_);
  in.Read("_extraItemsList", extraItemsList_);
  in.Read("_DropByBagLevel", dropByBagLevel_);
}

float ItemInCategory::extraItemDropChance() const {
  if (overrideGlobalExtraItemChance_) return extraItemDropChance_;
  return LoadedTuning().extraItemDropChance();
}

void DropByBagLevel::Read(const AssetReader& in) {
  in.Read("_BagLevel", bagLevel_);
  in.Read("_DropChance", dropChance_);
  in.Read("ColorOfDropChance", ColorOfDropChance);
}

// Compares pointers, not IDs. The result points into the entries, so it must not be kept across a
// reorder or a new read.
const ItemInCategory* ItemCategory::FirstEntryOf(const Item* item) const {
  for (const ItemInCategory& entry : entries_)
    if (entry.Item() == item) return &entry;
  return nullptr;
}

int ItemCategory::GetLevelOfItem(const Item* item) const {
  if (!item) throw std::logic_error("The chain " + Name + " was asked for the level of no item");
  // Bags are answered before the search, so a bag gets its level even when the chain does not list
  // it.
  if (item->Type() == ItemType::BAG) {
    if (!item->BagLevel()) throw std::logic_error("The bag " + item->Name + " has no bag level");
    return item->BagLevel()->Level();
  }
  // Entries count from 0 and levels from 1: an item first found at index 2 is level 3.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].Item() == item) return static_cast<int>(i) + 1;
  throw std::logic_error("The item " + item->Name + " is not in the chain " + Name);
}

std::pair<bool, float> ItemCategory::CanItemDropDuplicate(const Item* item) const {
  const ItemInCategory* entry = item ? FirstEntryOf(item) : nullptr;
  if (!entry || !entry->CanDropDuplicate()) return {false, 0.0f};
  return {true, static_cast<float>(entry->Duplicate_Chance())};
}

std::pair<bool, float> ItemCategory::CanItemDropExtraItem(const Item* item) const {
  const ItemInCategory* entry = item ? FirstEntryOf(item) : nullptr;
  if (!entry) return {false, 0.0f};
  // The chance is filled in even when the switch is false, so callers must test the first value.
  return {entry->canDropExtraItems(), entry->extraItemDropChance()};
}

const Item* ItemCategory::GetExtraItem(const Item* item) const {
  const ItemInCategory* entry = item ? FirstEntryOf(item) : nullptr;
  if (!entry) return nullptr;
  const std::vector<ExtraItemDrop>* list = &entry->extraItemsList();
  if (entry->useExtraItemListFromGlobalData()) {
    GameData* data = GameData::Instance();
    if (!data) return nullptr;
    list = &data->extraItemDrops;
  }
  if (list->empty()) return nullptr;
  // The weights keep the list's order, so the drawn index leads back to its drop. They need not
  // sum to 100: weights 30 and 10 give a total of 40.
  std::vector<float> weights;
  float total = 0;
  for (const ExtraItemDrop& drop : *list) {
    weights.push_back(drop.dropChance());
    total += drop.dropChance();
  }
  const int chosen = ExtensionMethods::GetListRandomIndexChanced(total, weights);
  return (*list)[static_cast<std::size_t>(chosen)].Item();
}

std::pair<bool, const ShopItem*> ItemCategory::GetDuplicatePrice(const Item* item) const {
  const ItemInCategory* entry = item ? FirstEntryOf(item) : nullptr;
  if (!entry) {
    engine::Log::Error("This item duplicate is not in category!");
    return {false, nullptr};
  }
  return {true, entry->duplicateBuyShopItem()};
}

void ItemCategory::ReorderDropInMergingOrder() {
  if (itemType_ == ::ItemType::BAG) return;
  auto last = std::find_if(entries_.begin(), entries_.end(),
                           [](const ItemInCategory& e) { return e.Item() && !e.Item()->MergeItem(); });
  if (last == entries_.end()) {
    MergeOrderStatus = false;
    engine::Log::Warning("Last merging item not found");
    return;
  }
  // Built from the top down. With A merging into B and B into C, entries stored as B, C, A are
  // collected as C, B, A and reversed to A, B, C.
  std::vector<ItemInCategory> ordered{*last};
  std::vector<ItemInCategory> work;
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it != last) work.push_back(*it);
  while (!work.empty()) {
    const Item* wanted = ordered.back().Item();
    auto found = std::find_if(work.begin(), work.end(),
                              [&](const ItemInCategory& e) { return e.Item() && e.Item()->MergeItem() == wanted; });
    // A broken link: the chain is not one line from level 1 up, so it stays as the designer left it.
    if (found == work.end()) return;
    ordered.push_back(*found);
    work.erase(found);
    // Empty entries match no merge link, so one left in the work list would end the loop as a
    // broken link.
    std::erase_if(work, [](const ItemInCategory& e) { return !e.Item(); });
  }
  std::reverse(ordered.begin(), ordered.end());
  entries_ = std::move(ordered);
  MergeOrderStatus = true;
}

void ItemCategory::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("_ItemType", itemType_);
  in.Read("_AssociatedWorld", associatedWorld_);
  in.Read("_ItemInCategories", entries_);
  in.Read("MergeOrderStatus", MergeOrderStatus);
  in.Read("unlockedPrize", unlockedPrize_);
  // Done after the entries are read, since reading fills the list these back pointers are set on.
  for (auto& entry : entries_) entry.SetItemCategory(this);
}
