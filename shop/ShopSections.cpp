/*
 * Works out what each kind of shop section shows, drawing new content as a side effect of being
 * read. A read checks the stamp in the shop record with RemainingSeconds; when the period is over,
 * a new draw is requested through WithValidTime, which stamps the record and saves it. Daily deals
 * and flash sales then match the stored ids against the current pool in ReadEntries, while pack
 * sections keep their current pack in a slot found by pack id. Items, name and template of a pack
 * section all go through GetActualPackData, so they follow the same slot.
 */
#include "shop/ShopSections.h"

#include <memory>
#include <stdexcept>

#include "core/save/UserPreferences.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "core/utility/ExtensionMethods.h"
#include "engine/core/Log.h"

namespace Shop {

namespace {

// Null without preferences or without a shop record; callers then return an empty result or do
// nothing.
ShopSaveData* Record() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->shopSaveData().get() : nullptr;
}

void Save() {
  if (auto* prefs = UserPreferences::Instance()) prefs->SaveShopData();
}

// Called from actions handed to WithValidTime; the UTC fallback covers a clock that is gone by the
// time the action runs.
std::string NowText() {
  return DateTimeHelper::DateTimeToText(TimeManager::Instance ? TimeManager::Instance->GetActualTime()
                                                              : engine::DateTime::UtcNow());
}

// Without a game clock the action is dropped, not queued, so the next read of the section has to
// ask again.
void WithValidTime(std::function<void()> action) {
  if (TimeManager::Instance)
    TimeManager::Instance->DoWithValidTime(std::move(action));
  else
    engine::Log::Error("[ShopSections]No game clock: the shop's rotations wait for one");
}

// Exactly 0 seconds left counts as over, which also makes an empty or unreadable stamp due.
bool Due(const std::string& dateText, int periodSeconds) { return RemainingSeconds(dateText, periodSeconds) <= 0; }

const ShopItem* FindInPool(const std::vector<const ShopItem*>& pool, const std::string& id) {
  for (const ShopItem* item : pool)
    if (item && item->itemID() == id) return item;
  return nullptr;
}

// One no-repeat draw from `pool`; none from an empty pool.
const ShopItem* Draw(const std::vector<const ShopItem*>& pool, std::vector<int>& used) {
  if (pool.empty()) return nullptr;
  const int index = ExtensionMethods::GetListRandomIndexWithoutRepetition(static_cast<int>(pool.size()), used);
  // A pool may hold null entries, so callers test the result just as they do for an empty pool.
  return pool[index];
}

// The stored entries against the pool: an entry whose item left the pool is replaced by a new
// draw at the end of the stored list, shown in its place.
template <class Entry, class MakeEntry>
std::vector<const ShopItem*> ReadEntries(std::vector<std::shared_ptr<Entry>>& entries, std::vector<int>& used,
                                         const std::vector<const ShopItem*>& pool, MakeEntry make) {
  std::vector<const ShopItem*> result;
  // The loop walks a copy because it erases from and appends to the stored list. With A, B, C
  // stored and B gone from the pool, a draw of D leaves A, C, D stored, while this call returns A,
  // D, C.
  const auto stored = entries;
  bool changed = false;
  for (const auto& entry : stored) {
    if (!entry) continue;
    if (const ShopItem* item = FindInPool(pool, entry->itemId)) {
      result.push_back(item);
      continue;
    }
    std::erase(entries, entry);
    changed = true;
    // When the pool is empty the lost entry is simply removed and the section shows one item
    // fewer.
    if (const ShopItem* drawn = Draw(pool, used)) {
      entries.push_back(make(drawn->itemID()));
      result.push_back(drawn);
    }
  }
  if (changed) Save();
  return result;
}

std::vector<const ShopItem*> DailyDealItems(const ShopSectionDailyDeal& section) {
  ShopSaveData* shop = Record();
  if (!shop) return {};
  const int period = section.timeData().TimeInSeconds();
  if (!shop->shopDailyDealData || Due(shop->shopDailyDealData->dealGenerationData, period)) {
    // The section is captured by reference, so it must outlive the action. The shop record is
    // fetched again inside instead of being carried over from the check.
    WithValidTime([&section] {
      ShopSaveData* record = Record();
      if (!record) return;
      auto& deal = record->shopDailyDealData;
      if (deal)
        deal->dealGenerationData = NowText();
      else
        deal = std::make_shared<ShopDailyDealData>(NowText());
      // Only the shown items are cleared; usedItemsIndexes stays, so the no-repeat draw carries on
      // from one deal to the next.
      deal->shopItemsDatas.clear();
      for (int i = 0; i < section._dispalyItemsAmount; ++i)
        if (const ShopItem* item = Draw(section._items, deal->usedItemsIndexes))
          deal->shopItemsDatas.push_back(std::make_shared<ShopDailyDealItemData>(item->itemID()));
      Save();
    });
  }
  // Read after the request: if the action has not run yet, an expired deal is still shown and a
  // missing one gives an empty list.
  auto& deal = shop->shopDailyDealData;
  if (!deal) return {};
  return ReadEntries(deal->shopItemsDatas, deal->usedItemsIndexes, section._items,
                     [](const std::string& id) { return std::make_shared<ShopDailyDealItemData>(id); });
}

const Worlds::World* CurrentWorld() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->playerData()->CurrentWorld() : nullptr;
}

// The static empty list gives callers a valid reference when the section has no pool for the
// world.
const std::vector<const ShopItem*>& PoolOf(const ShopSectionFlashSale& section, const Worlds::World* world) {
  static const std::vector<const ShopItem*> none;
  const auto* pool = section.Pool(world);
  return pool ? *pool : none;
}

void GenerateFlashSale(const ShopSectionFlashSale& section) {
  ShopSaveData* shop = Record();
  if (!shop) return;
  const Worlds::World* world = CurrentWorld();
  const std::string worldName = world ? world->Name : std::string();
  auto& sale = shop->shopFlashSaleData;
  // Used indexes are positions in the pool chosen for one world and mean nothing in another's, so
  // a change of world clears them. This must come before worldId is overwritten below.
  if (sale && sale->worldId != worldName) sale->usedItemsIndexes.clear();
  if (sale) {
    sale->worldId = worldName;
    sale->flashSaleGenerationData = NowText();
  } else {
    sale = std::make_shared<ShopFlashSaleData>(NowText(), worldName);
  }
  sale->shopItemsDatas.clear();
  const auto& pool = PoolOf(section, world);
  for (int i = 0; i < section._itemsDisplayedInSection; ++i)
    if (const ShopItem* item = Draw(pool, sale->usedItemsIndexes))
      sale->shopItemsDatas.push_back(std::make_shared<ShopFlashItemData>(item->itemID(), 0));
  Save();
}

std::vector<const ShopItem*> FlashSaleItems(const ShopSectionFlashSale& section) {
  ShopSaveData* shop = Record();
  if (!shop) return {};
  if (!shop->shopFlashSaleData || Due(shop->shopFlashSaleData->flashSaleGenerationData, section.timeData().TimeInSeconds()))
    WithValidTime([&section] { GenerateFlashSale(section); });
  auto& sale = shop->shopFlashSaleData;
  if (!sale) return {};
  return ReadEntries(sale->shopItemsDatas, sale->usedItemsIndexes, PoolOf(section, CurrentWorld()),
                     [](const std::string& id) { return std::make_shared<ShopFlashItemData>(id, 0); });
}

// Puts the next pack into the slot, overwriting the id of the one before, and returns it. A null
// entry in the list leaves the slot's id and bought flag as they were and offers nothing.
const ShopItemPack* SetUpPack(const ShopSectionPack& section, const std::shared_ptr<ShopPackSaveData>& slot) {
  const auto& packs = section._sectionPackDatas;
  if (packs.empty()) return nullptr;
  const int index =
      ExtensionMethods::GetListRandomIndexWithoutRepetition(static_cast<int>(packs.size()), slot->usedPacksIndexes);
  const ShopItemPack* pack = packs[index];
  if (!pack) return nullptr;
  slot->packID = pack->itemID();
  slot->isBought = false;
  Save();
  // The stamp waits for valid time while the pack is offered at once. The weak pointer lets the
  // action do nothing if the slot has been dropped from the record meanwhile.
  std::weak_ptr<ShopPackSaveData> weak = slot;
  WithValidTime([weak] {
    if (auto s = weak.lock()) {
      s->packGenerationDate = NowText();
      Save();
    }
  });
  return pack;
}

}  // namespace

// Subtracts the elapsed time from the period: with a period of 86400 and 3600 seconds elapsed,
// 82800 remain. An empty text means over without a warning, while an unreadable one is logged
// first.
double RemainingSeconds(const std::string& dateText, int periodSeconds) {
  if (dateText.empty()) return 0;
  engine::DateTime date;
  try {
    date = DateTimeHelper::DateTimeParseOrThrow(dateText);
  } catch (const std::invalid_argument&) {
    engine::Log::Warning("[ShopSections]The shop record's date \"" + dateText +
                         "\" cannot be read; the rotation is drawn again");
    return 0;
  }
  // A stamp more than a whole period ahead of the clock came from a clock that ran wild: the
  // rotation is drawn again. A nearer one counts as now, so it lasts at most one period from now.
  const engine::DateTime now = TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
  if ((date - now).TotalSeconds() > static_cast<double>(periodSeconds)) return 0;
  const double elapsed = TimeManager::ElapsedTime(date).TotalSeconds();
  return periodSeconds - elapsed;
}

// Looks for a slot holding one of this section's packs. A running, unbought pack is returned as it
// is; a bought or expired one is replaced within the same slot, which keeps its used indexes for
// the no-repeat draw.
const ShopItemPack* GetActualPackData(const ShopSectionPack& section) {
  ShopSaveData* shop = Record();
  if (!shop) return nullptr;
  for (const ShopItemPack* pack : section._sectionPackDatas) {
    if (!pack) continue;
    for (const auto& slot : shop->shopPackSaveDatas) {
      if (!slot || slot->packID != pack->itemID()) continue;
      if (slot->isBought || Due(slot->packGenerationDate, pack->timeData().TimeInSeconds()))
        return SetUpPack(section, slot);
      return pack;
    }
  }
  auto slot = std::make_shared<ShopPackSaveData>();
  // Added to the record before the set-up, so that the save inside SetUpPack includes it.
  shop->shopPackSaveDatas.push_back(slot);
  return SetUpPack(section, slot);
}

// Skips the check for time left but still waits for valid time, so the section must stay alive
// until the action runs.
void Refresh(const ShopSectionFlashSale& section) {
  WithValidTime([&section] { GenerateFlashSale(section); });
}

// Chooses by the section's runtime type; a type not handled here shows no items.
std::vector<const ShopItem*> GetSectionItems(const ShopSection& section) {
  if (const auto* fixed = dynamic_cast<const ShopSectionItems*>(&section)) return fixed->_items;
  if (const auto* deal = dynamic_cast<const ShopSectionDailyDeal*>(&section)) return DailyDealItems(*deal);
  if (const auto* sale = dynamic_cast<const ShopSectionFlashSale*>(&section)) return FlashSaleItems(*sale);
  if (const auto* packs = dynamic_cast<const ShopSectionPack*>(&section)) {
    const ShopItemPack* pack = GetActualPackData(*packs);
    return pack ? pack->items() : std::vector<const ShopItem*>{};
  }
  return {};
}

// Asking for a pack section's name can itself move the section on to its next pack and save the
// record.
std::string GetSectionName(const ShopSection& section) {
  if (const auto* packs = dynamic_cast<const ShopSectionPack*>(&section)) {
    const ShopItemPack* pack = GetActualPackData(*packs);
    return pack ? pack->GetItemName() : std::string();
  }
  return section.GetSectionName();
}

std::string GetUIShopItemTemplate(const ShopSection& section) {
  if (const auto* packs = dynamic_cast<const ShopSectionPack*>(&section)) {
    const ShopItemPack* pack = GetActualPackData(*packs);
    return pack ? pack->uiShopPackTemplate() : std::string();
  }
  return section._shopItemTemplate;
}

}  // namespace Shop
