#pragma once
// The live state of the world grid and the backpack, one row per tile ("/gridsData.dat").
// Rows are matched to tiles by their index, never by their place in the list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector2Int.h"
#include "core/save/records/ContentAssetIds.h"

namespace Grids {

// Saved as their numbers.
enum class WorldGridTileState : int { EMPTY = 0, ITEM = 1, HALF_LOCKED = 2, LOCKED = 3, DUPLICATE = 4 };
enum class BackpackGridTileState : int { EMPTY = 0, ITEM = 1, LOCKED = 2 };

}  // namespace Grids

template <class TState>
struct GridTileForSave {
  Vector2Int _Index;
  TState _State{};
  std::string _ItemID;  // "-" for a layout tile without an item, "" once the world grid emptied it
  bool _IsDuplicate = false;
  std::int64_t _DateOfCreation = 0;  // file time of a duplicate's creation
  bool _IsNextToUnlock = false;      // backpack: the locked slot on sale
  int _Chest_LeftCountToClick = 0;
  int _Wand_LeftCountUse = 0;
  bool _IsOnWandCooldown = false;
  std::string _WandCooldownStartedTime;  // date text
  bool _Bomb_HasBomb = false;
  std::int64_t _Bomb_CooldownStartedTimeTicks = 0;
  const Item* _Bomb_RequiredItem = nullptr;  // the item that defuses the bomb

  GridTileForSave() = default;
  GridTileForSave(Vector2Int index, TState state, std::string itemId)
      : _Index(index), _State(state), _ItemID(std::move(itemId)) {}

  const Vector2Int& Index() const { return _Index; }
  TState State() const { return _State; }
  const std::string& ItemID() const { return _ItemID; }
  bool IsDuplicate() const { return _IsDuplicate; }
  std::int64_t DateOfCreation() const { return _DateOfCreation; }
  bool IsNextToUnlock() const { return _IsNextToUnlock; }
  int Chest_LeftCountToClick() const { return _Chest_LeftCountToClick; }
  int Wand_LeftCountToUse() const { return _Wand_LeftCountUse; }
  bool IsOnWandCooldown() const { return _IsOnWandCooldown; }
  const std::string& WandCooldownStartedTime() const { return _WandCooldownStartedTime; }
  bool Bomb_HasBomb() const { return _Bomb_HasBomb; }
  std::int64_t Bomb_CooldownStartedTimeTicks() const { return _Bomb_CooldownStartedTimeTicks; }
  const auto& Bomb_RequiredItem() const { return _Bomb_RequiredItem; }

  template <class V>
  void Fields(V& v) {
    v("_Index", _Index);
    v("_State", _State);
    v("_ItemID", _ItemID);
    v("_IsDuplicate", _IsDuplicate);
    v("_DateOfCreation", _DateOfCreation);
    v("_IsNextToUnlock", _IsNextToUnlock);
    v("_Chest_LeftCountToClick", _Chest_LeftCountToClick);
    v("_Wand_LeftCountUse", _Wand_LeftCountUse);
    v("_IsOnWandCooldown", _IsOnWandCooldown);
    v("_WandCooldownStartedTime", _WandCooldownStartedTime);
    v("_Bomb_HasBomb", _Bomb_HasBomb);
    v("_Bomb_CooldownStartedTimeTicks", _Bomb_CooldownStartedTimeTicks);
    v("_Bomb_RequiredItem", _Bomb_RequiredItem);
  }
};

template <class TState>
struct GridSave {
  using Row = GridTileForSave<TState>;

  std::vector<std::shared_ptr<Row>> _GridTilesForSave;  // empty until the grid is set up
  Vector2Int _NextTileToUnlockIndex;

  const Vector2Int& NextTileToUnlockIndex() const { return _NextTileToUnlockIndex; }

  // The first row for the tile at `index`, or nullptr.
  std::shared_ptr<Row> FindRow(Vector2Int index) const {
    for (const auto& row : _GridTilesForSave)
      if (row && row->_Index == index) return row;
    return nullptr;
  }

  template <class V>
  void Fields(V& v) {
    v("_GridTilesForSave", _GridTilesForSave);
    v("_NextTileToUnlockIndex", _NextTileToUnlockIndex);
  }
};

struct WorldGridTileSave : GridSave<Grids::WorldGridTileState> {
  std::int64_t _DateOfDuplicateCreationDateValue = 0;  // kept in the file; always 0
  std::int64_t Bomb_DateOfLastSpawnTicks = 0;

  template <class V>
  void Fields(V& v) {
    GridSave::Fields(v);
    v("_DateOfDuplicateCreationDateValue", _DateOfDuplicateCreationDateValue);
    v("Bomb_DateOfLastSpawnTicks", Bomb_DateOfLastSpawnTicks);
  }
};

struct BackpackGridTileSave : GridSave<Grids::BackpackGridTileState> {};

struct GridsSave {
  std::shared_ptr<WorldGridTileSave> _WorldGridTileSave = std::make_shared<WorldGridTileSave>();
  std::shared_ptr<BackpackGridTileSave> _BackpackGridTileSave = std::make_shared<BackpackGridTileSave>();

  const std::shared_ptr<WorldGridTileSave>& WorldGridSaved() const { return _WorldGridTileSave; }
  const std::shared_ptr<BackpackGridTileSave>& BackpackGridTileSaved() const { return _BackpackGridTileSave; }

  template <class V>
  void Fields(V& v) {
    v("_WorldGridTileSave", _WorldGridTileSave);
    v("_BackpackGridTileSave", _BackpackGridTileSave);
  }
};
