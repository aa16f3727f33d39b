#pragma once
// Collection::CollectionRecord: what the collection book remembers of the items the player has
// obtained, per chain: the items ever obtained, which of their discovery gifts were claimed and
// whether the chain's completion prize was claimed. The board reports every item it produces
// here; the book and the information popup read it and claim gifts through it.
//
// Saved ids that no longer name a content asset (content removed since) stay in the file as
// they are, but never match a chain or an item and are skipped by every query.
#include <memory>
#include <vector>

#include "core/save/records/CollectedItemData.h"

class Item;
class ItemCategory;

namespace Collection {

struct CollectionRecord {
  // Makes sure the record has an entry for the item's chain and lists the item there (as not yet
  // claimed); true when something was added. An item already listed, or one that belongs to no
  // chain, changes nothing.
  static bool AddItem(CollectedItemData& record, const ::Item* item);
  // AddItem on the loaded record; the collection file is written once for a new chain and once
  // for a new item, never when nothing changed.
  static void TryAddItem(const ::Item* item);

  // The first entry of the chain, or none.
  static CollectionData* EntryOf(const CollectedItemData& record, const ::ItemCategory* chain);
  static bool ContainsCategory(const CollectedItemData& record, const ::ItemCategory* chain);
  // The chain's listed items as saved (stale ids included), or none for a chain never met.
  static const std::vector<std::shared_ptr<ItemData>>* GetItemsByCategory(const CollectedItemData& record,
                                                                         const ::ItemCategory* chain);
  // The chain's listed items that still name content, in the order first obtained.
  static std::vector<const ::Item*> Discovered(const CollectedItemData& record, const ::ItemCategory* chain);
  // Whether the item is listed under its chain.
  static bool HoldsItem(const CollectedItemData& record, const ::Item* item);
  // Whether the item's gift / the chain's prize has been claimed; false for what is not listed.
  static bool IsItemUnlocked(const CollectedItemData& record, const ::Item* item);
  static bool IsCategoryUnlocked(const CollectedItemData& record, const ::ItemCategory* chain);
  // Claims the item's gift / the prize of the item's chain; true only when it was listed and
  // still unclaimed, so a second claim (from a second open book) is refused and pays nothing.
  static bool UnlockItem(CollectedItemData& record, const ::Item* item);
  static bool UnlockCategory(CollectedItemData& record, const ::Item* item);

  // The loaded record of the save façade, or none before the saves are loaded.
  static CollectedItemData* Loaded();
  // UnlockItem / UnlockCategory on the loaded record, writing the collection file when claimed.
  static bool UnlockedItem(const ::Item* item);
  static bool UnlockedCategory(const ::Item* item);
};

}  // namespace Collection
