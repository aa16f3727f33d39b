#pragma once
// The player's shop state ("/shopData.dat"): the daily deal, the flash sale with its purchase
// counts, each shop item's rewarded-ad cooldown and the packs on offer (also the starter pack).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/time/DateTimeHelper.h"
#include "engine/io/JsonRecord.h"

struct ShopItemSave {
  bool rewardedBought = false;

  template <class V>
  void Fields(V& v) {
    v("rewardedBought", rewardedBought);
  }
};

struct ShopItemSaveData : ShopItemSave {
  std::string shopItemId;
  std::string lastBuyDateString;  // older saves: date text of the last grant; no longer written
  std::int64_t lastBuyDateTicks = 0;  // game-clock ticks of the last rewarded grant; 0: never

  ShopItemSaveData() = default;
  explicit ShopItemSaveData(std::string itemId) : shopItemId(std::move(itemId)) {}

  template <class V>
  void Fields(V& v) {
    ShopItemSave::Fields(v);
    v("shopItemId", shopItemId);
    v("lastBuyDateString", lastBuyDateString);
    v("lastBuyDateTicks", lastBuyDateTicks);
    if constexpr (std::is_same_v<V, engine::io::JsonReader>) OnAfterRead();
  }

  // Older saves only have the date text: take its ticks (the text stays; the ticks reach the
  // file with its next write).
  void OnAfterRead() {
    if (lastBuyDateTicks <= 0 && !lastBuyDateString.empty())
      lastBuyDateTicks = DateTimeHelper::DateTimeParse(lastBuyDateString).Ticks();
  }
};

struct ShopPackSaveData : ShopItemSave {
  std::string packID;
  std::string packGenerationDate;  // date text
  std::vector<int> usedPacksIndexes;
  bool isBought = false;

  template <class V>
  void Fields(V& v) {
    ShopItemSave::Fields(v);
    v("packID", packID);
    v("packGenerationDate", packGenerationDate);
    v("usedPacksIndexes", usedPacksIndexes);
    v("isBought", isBought);
  }
};

struct ShopDailyDealItemData : ShopItemSave {
  std::string itemId;

  ShopDailyDealItemData() = default;
  explicit ShopDailyDealItemData(std::string id) : itemId(std::move(id)) {}

  template <class V>
  void Fields(V& v) {
    ShopItemSave::Fields(v);
    v("itemId", itemId);
  }
};

struct ShopDailyDealData : ShopItemSave {
  std::string dealGenerationData;  // date text; "" until drawn
  std::vector<std::shared_ptr<ShopDailyDealItemData>> shopItemsDatas;
  std::vector<int> usedItemsIndexes;

  ShopDailyDealData() = default;
  explicit ShopDailyDealData(std::string generationDate) : dealGenerationData(std::move(generationDate)) {}

  template <class V>
  void Fields(V& v) {
    ShopItemSave::Fields(v);
    v("dealGenerationData", dealGenerationData);
    v("shopItemsDatas", shopItemsDatas);
    v("usedItemsIndexes", usedItemsIndexes);
  }
};

struct ShopFlashItemData : ShopItemSave {
  std::string itemId;
  int itemBuyCount = 0;

  ShopFlashItemData() = default;
  ShopFlashItemData(std::string id, int count) : itemId(std::move(id)), itemBuyCount(count) {}

  template <class V>
  void Fields(V& v) {
    ShopItemSave::Fields(v);
    v("itemId", itemId);
    v("itemBuyCount", itemBuyCount);
  }
};

struct ShopFlashSaleData {
  std::string worldId;                  // Name of the world the sale was drawn for
  std::string flashSaleGenerationData;  // date text
  std::vector<std::shared_ptr<ShopFlashItemData>> shopItemsDatas;
  std::vector<int> usedItemsIndexes;

  ShopFlashSaleData() = default;
  ShopFlashSaleData(std::string generationDate, std::string worldName)
      : worldId(std::move(worldName)), flashSaleGenerationData(std::move(generationDate)) {}

  // One more purchase of the item in this sale (a new entry with count 1 when it has none),
  // then the shop file is written.
  void ItemBought(const std::string& itemId);
  // How often the item was bought in this sale; 0 when it is not in it.
  int GetItemBuyCount(const std::string& itemId) const;

  template <class V>
  void Fields(V& v) {
    v("worldId", worldId);
    v("flashSaleGenerationData", flashSaleGenerationData);
    v("shopItemsDatas", shopItemsDatas);
    v("usedItemsIndexes", usedItemsIndexes);
  }
};

struct ShopSaveData {
  std::shared_ptr<ShopDailyDealData> shopDailyDealData;  // none until the first deal is drawn
  std::shared_ptr<ShopFlashSaleData> shopFlashSaleData;  // none until the first sale is drawn
  std::vector<std::shared_ptr<ShopItemSaveData>> shopItemSaveDatas;
  std::vector<std::shared_ptr<ShopPackSaveData>> shopPackSaveDatas;

  // The first cooldown record of the item; a missing one is added and the shop file written.
  std::shared_ptr<ShopItemSaveData> GetShopItemSaveData(const std::string& itemId);

  template <class V>
  void Fields(V& v) {
    v("shopDailyDealData", shopDailyDealData);
    v("shopFlashSaleData", shopFlashSaleData);
    v("shopItemSaveDatas", shopItemSaveDatas);
    v("shopPackSaveDatas", shopPackSaveDatas);
  }
};
