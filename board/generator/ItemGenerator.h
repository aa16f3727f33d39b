#pragma once
// ItemGenerator: makes every item the board produces by itself - a bag's drop, a chest's coin or
// energy, the duplicate or extra item a merge may leave behind - and the result of merging a
// bomb. New items always land on the first EMPTY tile of the world grid (or on the tile a merge
// emptied), so drops fill the grid in a predictable order.
#include <optional>
#include <string>
#include <vector>

#include "board/builders/TileAndItemTemplates.h"
#include "core/Singleton.h"
#include "core/database/AudioType.h"
#include "core/database/DataContainer.h"
#include "core/utility/ItemWithWeight.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Item;
class ItemCategory;
class ItemManager;
class UIBag;
namespace engine {
class RectTransform;
}
namespace Grids {
class ITileManager;
}

class ItemGenerator : public Singleton<ItemGenerator> {
 public:
  std::string _ItemTemplate = Grids::TileAndItemTemplates::kItem;
  const ::DataContainer* _DataContainer = nullptr;
  const ::ItemCategory* _EnergyItemCategory = nullptr;
  const ::ItemCategory* _SoftCurrencyItemCategory = nullptr;
  AudioType _DropSoftCurrenyFromChestSound{};
  AudioType _DropEnergyCurrenyFromChestSound{};
  AudioType _BombAppear{};
  const Item* forcedItem = nullptr;
  engine::Ref<UIBag> forcedBag;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  const Item* GetBombMergeItem() const;
  void SetForcedItem(UIBag* uIBag, const Item* item);
  void ClearForcedItems();

  float CalculateBonusChance(const Item* bagItem) const;
  // A drop from the bag can give an item, whichever of its chains is drawn; the bar asks before
  // it takes the energy for a tap.
  bool CanDropFromBag(const Item* bagItem, const UIBag* uiBag) const;
  static bool IsRareItem(const Item* item, const ::ItemCategory* rareCategory);
  static bool IsLuckyItem(const Item* item, const ::ItemCategory* category);

  void OnBagShouldDropItem(const Item* bagItem, UIBag* uiBag);
  void OnChestShouldDropItem(const Item* item, engine::RectTransform* chestRect);
  void OnItemMergedOnWorldGrid(const Item* item, const Item* prevItem, Grids::ITileManager* worldTile);

 private:
  const ::DataContainer& Tuning() const;
  // The chain's items a bag of `bagItem`'s level can drop, with their weights; none when the
  // chain's table lacks a row for that level.
  std::optional<std::vector<ItemWithWeight<const Item*>>> Candidates(const Item* bagItem, const ::ItemCategory* chain,
                                                                      bool logErrors) const;
  // Builds an item under `parent` and sends it flying onto `tile`.
  ItemManager* PlaceItem(const Item* item, engine::RectTransform* parent, Grids::ITileManager* tile,
                         bool isDuplicate = false, float lifetime = 0);
  // The items the bar's bags can drop, once per bag that drops them; a bomb asks for one of them.
  std::vector<const Item*> BombRequiredItemCandidates() const;
  engine::Routine ExtraItemDropRoutine(float chance, const Item* prevItem, Grids::ITileManager* worldTile);
  static void SavePlayer();
  static void SaveGridsFile();
  static void GridChanged();
};
