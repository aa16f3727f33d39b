/*
 * Declares a typed container class for each kind of content asset, all built on one template that
 * holds the elements in Items. Two macros stamp out the containers that need only a kind, or a
 * kind and a path prefix; those with a method of their own are written in full. The lookups here
 * walk Items in order and hand back a pointer to an element, or nullptr when none matches. Both
 * macros are undefined at the end, so files that include this one can't use them.
 */
#pragma once
// The containers of the content assets: one per kind, each a file in content/database/.
#include "core/database/AutomatizedDataAssetContainer.h"
#include "core/database/content/BagLevel.h"
#include "core/database/content/BagpackDrop.h"
#include "core/database/content/BattlePassLevel.h"
#include "core/database/content/Currency.h"
#include "core/database/content/DailyQuestData.h"
#include "core/database/content/HalloweenItem.h"
#include "core/database/content/HalloweenLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/NPC.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/Quest.h"
#include "core/database/content/ShopElement.h"
#include "core/database/content/ShopElementsPull.h"
#include "core/database/content/TownFurnishingObject.h"
#include "core/database/content/World.h"
#include "core/database/content/WorldTownFurnishing.h"
#include "core/database/content/WorldWhimQuest.h"

class ItemContainer : public AutomatizedDataAssetContainer<Item> {
 public:
  LF_DATA_ASSET_KIND(ItemContainer)
  // Content is never written while the game runs.
  void SaveChanges() {}
};

// The expansion already ends the class with a semicolon, so the uses below take none. A container
// that needs a lookup must be written out as a class instead.
#define LF_CONTAINER(Name, Element)                              \
  class Name : public AutomatizedDataAssetContainer<Element> {   \
   public:                                                       \
    LF_DATA_ASSET_KIND(Name)                                     \
  };

LF_CONTAINER(ItemCategoryContainer, ItemCategory)
LF_CONTAINER(BagLevelContainer, BagLevel)
LF_CONTAINER(NPCContainer, NPC)
LF_CONTAINER(NPCSkinsContainer, NPCSkins)
LF_CONTAINER(QuestContainer, Quest)
class WorldWhimQuestContainer : public AutomatizedDataAssetContainer<WorldWhimQuest> {
 public:
  LF_DATA_ASSET_KIND(WorldWhimQuestContainer)
  // The first entry whose world is `world`, or nullptr (also for no world at all).
  const WorldWhimQuest* ForWorld(const Worlds::World* world) const {
    // An entry may itself name no world, and without this test a null argument would match that
    // entry instead of giving nullptr.
    if (!world) return nullptr;
    // Empty places in Items are skipped. If two entries name the same world, the earlier one wins,
    // so the order of the content decides.
    for (const WorldWhimQuest* entry : Items)
      if (entry && entry->World() == world) return entry;
    return nullptr;
  }
};
LF_CONTAINER(TownFurnishingObjectContainer, TownFurnishingObject)
LF_CONTAINER(WorldTownFurnishingsContainer, WorldTownFurnishing)
LF_CONTAINER(ShopElementContainer, ShopElement)
LF_CONTAINER(ShopElementsPullContainer, ShopElementsPull)
LF_CONTAINER(BagpackDropContainer, BagpackDrop)

class CurrencyContainer : public AutomatizedDataAssetContainer<Currency> {
 public:
  LF_DATA_ASSET_KIND(CurrencyContainer)
  // The first currency asset of `type`, or nullptr.
  const Currency* GetCurrency(::CurrencyType type) const {
    // Compares the type, not the asset: with two assets of type SOFT, the one earlier in Items is
    // returned each time.
    for (const Currency* currency : Items)
      if (currency && currency->Type == type) return currency;
    return nullptr;
  }
};

namespace Worlds {
// Expanded inside the namespace, so the class is Worlds::WorldsContainer and World is looked up in
// Worlds first.
LF_CONTAINER(WorldsContainer, World)
}

namespace Quests {
LF_CONTAINER(DailyQuestContainer, DailyQuestData)
}

// The candy game's content sits in its own sub-folder of the authoring project.
#define LF_CANDY_CONTAINER(Name, Element)                              \
  class Name : public AutomatizedDataAssetContainer<Element> {         \
   public:                                                             \
    LF_DATA_ASSET_KIND(Name)                                           \
    std::string PrefixPath() const override { return "/Halloween"; }   \
  };

// These use the candy macro because their PrefixPath must return "/Halloween"; the plain macro
// would leave the base class's answer in place.
LF_CANDY_CONTAINER(HalloweenItemContainer, HalloweenItem)
LF_CANDY_CONTAINER(HalloweenLevelContainer, HalloweenLevel)
LF_CANDY_CONTAINER(BattlePassLevelContainer, BattlePassLevel)

#undef LF_CANDY_CONTAINER
#undef LF_CONTAINER
