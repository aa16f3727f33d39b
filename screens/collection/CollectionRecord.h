#pragma once
// Collection::CollectionRecord: what the collection book remembers of the items the player has
// obtained. The book's screens read the record; the board reports every item it produces here.
#include "core/save/records/CollectedItemData.h"

class Item;

namespace Collection {

struct CollectionRecord {
  // Makes sure the record has an entry for the item's chain and lists the item there (as not yet
  // claimed); true when something was added. An item already listed, or one that belongs to no
  // chain, changes nothing.
  static bool AddItem(CollectedItemData& record, const ::Item* item);
  // AddItem on the loaded record; the collection file is written only when it changed.
  static void TryAddItem(const ::Item* item);
};

}  // namespace Collection
