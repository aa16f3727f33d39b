#pragma once
// The central player record ("/userPreferences.dat"): flags, counters, balances, level, the energy
// clock, the current world and its set-up, the bag bar, sound switches, the treasure bag, the
// balloon-event fields and the free wheel spins. Other parts of the game change the fields in
// place and write the file; the record itself only knows the few first-time set-ups below.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/database/DataContainer.h"
#include "core/database/DatabaseReferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/CurrencyType.h"
#include "core/save/records/FindById.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/SoundSaveData.h"
#include "core/save/records/TreasureBag.h"
#include "core/save/records/WorldDateData.h"

class PlayerData : public std::enable_shared_from_this<PlayerData> {
 public:
  struct CurrencySave {
    CurrencyType _Type = CurrencyType::SOFT;
    int _Count = 0;

    CurrencySave() = default;
    CurrencySave(CurrencyType type, int count) : _Type(type), _Count(count) {}

    template <class V>
    void Fields(V& v) {
      v("_Type", _Type);
      v("_Count", _Count);
    }
  };

  // One slot of the generator-bag bar.
  struct UIItemBagSlot {
    bool _IsEmpty = false;
    std::string _BagItemID;
    int _Capacity = 0;  // kept in the file; the bar uses Capacity
    int Capacity = 0;   // the bag's full charge count
    bool _IsOnCooldown = false;
    std::string _CooldownStartTime;  // date text

    // The first item (of the item container, or of `items`) whose ID is _BagItemID, or nullptr.
    const Item* BagItem() const { return FindById(ContentAssetsOf<Item>(), _BagItemID); }
    template <AssetList Items>
    auto BagItem(const Items& items) const {
      return FindById(items, _BagItemID);
    }
    template <class ItemT>
    void BagItem(const ItemT* item) {
      _BagItemID = item ? std::string(item->ID) : std::string();
    }

    template <class V>
    void Fields(V& v) {
      v("_IsEmpty", _IsEmpty);
      v("_BagItemID", _BagItemID);
      v("_Capacity", _Capacity);
      v("Capacity", Capacity);
      v("_IsOnCooldown", _IsOnCooldown);
      v("_CooldownStartTime", _CooldownStartTime);
    }
  };

  struct UIBagSave {
    std::vector<std::shared_ptr<UIItemBagSlot>> _UIItemBagSlots;

    template <class V>
    void Fields(V& v) {
      v("_UIItemBagSlots", _UIItemBagSlots);
    }
  };

  // Defaults only: this is also what the JSON reader fills, so it must not stamp anything.
  PlayerData() = default;
  // A player starting now: the defaults, and the energy time stamped once network time is valid.
  static std::shared_ptr<PlayerData> CreateNew();

  // The first world (of the worlds container, or of `worlds`) whose Name is _worldName, or nullptr.
  const Worlds::World* CurrentWorld() const { return FindByName(ContentAssetsOf<Worlds::World>(), _worldName); }
  template <AssetList WorldList>
  auto CurrentWorld(const WorldList& worlds) const {
    return FindByName(worlds, _worldName);
  }
  // The same search in the worlds container of the given configuration root.
  const Worlds::World* GetCurrentWorld(const GameWindow::DatabaseReferences* root) const {
    return root && root->WorldsContainer() ? FindByName(root->WorldsContainer()->Items, _worldName) : nullptr;
  }

  int questDoneCount() const { return _questDoneCount; }
  // Stores the count, then runs the rate-us check.
  void questDoneCount(int value);

  // Raises GameAction::OnRateUsShown when the quest count reaches the tuning's first prompt or
  // one of the repeats; never once the player has rated the game.
  void TryShowRateUsPanel();
  void TryShowRateUsPanel(int questCountAfterCollectionTutorial, int questCountBetweenRateUsPanelShow);

  // The start balances (SOFT, HARD, ENERGY, STARS), then the player file.
  void FirstSetupCurrency(const DataContainer& dataContainer);
  void FirstSetupCurrency(int softStart, int hardStart, int energyMax);

  // First set-up of a world: once network time is valid, and only when no world is configured,
  // makes `worldName` current, replaces the world part of `grids` by one row per layout tile,
  // notes the world's start date on its first play, and writes the grids file, then the player
  // file. `gridTiles` is the world grid layout's tile list (`_Index`, `_State`, `_Item`).
  template <class Tiles>
  void SetupWorld(const std::string& worldName, const Tiles& gridTiles, std::shared_ptr<GridsSave> grids) {
    auto save = std::make_shared<WorldGridTileSave>();
    save->_GridTilesForSave = RowsFromLayout<Grids::WorldGridTileState>(gridTiles);
    SetupWorldSave(worldName, std::move(save), std::move(grids));
  }
  // The same on the grids record the save files hold when the step runs.
  template <class Tiles>
  void SetupWorld(const std::string& worldName, const Tiles& gridTiles) {
    SetupWorld(worldName, gridTiles, nullptr);
  }
  // `grids` none: the grids record the save files hold when the step runs.
  void SetupWorldSave(const std::string& worldName, std::shared_ptr<WorldGridTileSave> save,
                      std::shared_ptr<GridsSave> grids);

  // First set-up of the backpack: rows from the layout ordered top row first, left to right;
  // the first locked slot in that order is the next one on sale. Writes the grids file, then
  // the player file. Nothing happens once the backpack is configured.
  template <class Tiles>
  void SetupBackpack(const Tiles& gridTiles, GridsSave& grids) {
    if (_IsBackpackConfigured) return;
    auto save = std::make_shared<BackpackGridTileSave>();
    save->_GridTilesForSave = RowsFromLayout<Grids::BackpackGridTileState>(gridTiles);
    SetupBackpackSave(std::move(save), grids);
  }
  // The same on the grids record the save files hold.
  template <class Tiles>
  void SetupBackpack(const Tiles& gridTiles);
  void SetupBackpackSave(std::shared_ptr<BackpackGridTileSave> save, GridsSave& grids);

  // Marks the world row at `index` as a timed duplicate created now (once network time is
  // valid). Writes nothing: the caller's writes, or the next grids write, carry the mark.
  // `grids` none: the grids record the save files hold when the step runs.
  void OnShouldSaveDuplicate(Vector2Int index, std::shared_ptr<GridsSave> grids = nullptr);

  // One save row per layout tile, in layout order; a tile without an item gets "-".
  template <class TState, class Tiles>
  static std::vector<std::shared_ptr<GridTileForSave<TState>>> RowsFromLayout(const Tiles& gridTiles) {
    std::vector<std::shared_ptr<GridTileForSave<TState>>> rows;
    for (const auto& entry : gridTiles) {
      const auto* tile = records_detail::AssetPointer(entry);
      if (!tile) continue;
      const auto* item = records_detail::AssetPointer(tile->_Item);
      rows.push_back(std::make_shared<GridTileForSave<TState>>(
          Vector2Int{tile->_Index.x, tile->_Index.y}, static_cast<TState>(tile->_State),
          item ? std::string(item->ID) : std::string("-")));
    }
    return rows;
  }

  template <class V>
  void Fields(V& v) {
    v("saveVersion", saveVersion);
    v("_firstPlay", _firstPlay);
    v("_canDropExtraItems", _canDropExtraItems);
    v("_collectionTutorialShown", _collectionTutorialShown);
    v("_rateUsPanelGameRated", _rateUsPanelGameRated);
    v("_starterPackBought", _starterPackBought);
    v("_rewardedAdsCount", _rewardedAdsCount);
    v("_giveClickCount", _giveClickCount);
    v("_questDoneCount", _questDoneCount);
    v("_energyPanelShownCount", _energyPanelShownCount);
    v("_boughtEnergyForHardCurrencyCount", _boughtEnergyForHardCurrencyCount);
    v("_energyMax", _energyMax);
    v("_worldsDatesDatas", _worldsDatesDatas);
    v("_DateTimeValue", _DateTimeValue);
    v("_Level", _Level);
    v("_Experience", _Experience);
    v("_WholeExperience", _WholeExperience);
    v("_IsCurrencyFirstSetup", _IsCurrencyFirstSetup);
    v("_Currency", _Currency);
    v("_EnergyTime", _EnergyTime);
    v("_worldName", _worldName);
    v("_IsWorldConfigured", _IsWorldConfigured);
    v("_AllFurnituresBuild", _AllFurnituresBuild);
    v("_IsUIBagsConfigured", _IsUIBagsConfigured);
    v("_UIBagSaved", _UIBagSaved);
    v("_IsBackpackConfigured", _IsBackpackConfigured);
    v("_MainWhimQuestsOnCurrentWorldCompleted", _MainWhimQuestsOnCurrentWorldCompleted);
    v("_PlayedEventAmount", _PlayedEventAmount);
    v("_EventRestoreLifeAmount", _EventRestoreLifeAmount);
    v("_EventStartDay", _EventStartDay);
    v("_isMirelEvent", _isMirelEvent);
    v("_WandTutorialShown", _WandTutorialShown);
    v("_BombTutorialShown", _BombTutorialShown);
    v("_TreasureBagTutorialShown", _TreasureBagTutorialShown);
    v("soundSaveData", soundSaveData);
    v("_ShowNotifications", _ShowNotifications);
    v("_TreasureBag", _TreasureBag);
    v("_FreeWheelOfFortuneTaken", _FreeWheelOfFortuneTaken);
    v("_FreeWheelOfFortuneSpins", _FreeWheelOfFortuneSpins);
  }

  int saveVersion = 0;
  bool _firstPlay = true;
  bool _canDropExtraItems = false;
  bool _collectionTutorialShown = false;
  bool _rateUsPanelGameRated = false;
  bool _starterPackBought = false;
  int _rewardedAdsCount = 0;
  int _giveClickCount = 0;
  int _questDoneCount = 0;
  int _energyPanelShownCount = 0;
  int _boughtEnergyForHardCurrencyCount = 0;
  int _energyMax = 0;
  std::vector<std::shared_ptr<WorldDateData>> _worldsDatesDatas;
  std::string _DateTimeValue;  // date text
  int _Level = 1;
  int _Experience = 0;
  int _WholeExperience = 0;
  bool _IsCurrencyFirstSetup = false;
  std::vector<std::shared_ptr<CurrencySave>> _Currency;
  std::string _EnergyTime;  // date text
  std::string _worldName;   // the current world's Name
  bool _IsWorldConfigured = false;
  bool _AllFurnituresBuild = false;
  bool _IsUIBagsConfigured = false;
  std::shared_ptr<UIBagSave> _UIBagSaved;  // none until the bag bar sets itself up
  bool _IsBackpackConfigured = false;
  bool _MainWhimQuestsOnCurrentWorldCompleted = false;  // kept in the file; unused
  int _PlayedEventAmount = 0;
  int _EventRestoreLifeAmount = 0;
  std::string _EventStartDay;  // kept in the file; unused
  bool _isMirelEvent = false;
  bool _WandTutorialShown = false;
  bool _BombTutorialShown = false;
  bool _TreasureBagTutorialShown = false;
  std::shared_ptr<SoundSaveData> soundSaveData = std::make_shared<SoundSaveData>();
  bool _ShowNotifications = true;
  std::shared_ptr<TreasureBag> _TreasureBag = std::make_shared<TreasureBag>();
  bool _FreeWheelOfFortuneTaken = false;  // kept in the file; unused
  int _FreeWheelOfFortuneSpins = 0;
};

// The grids record the save files hold (none while they are not created).
std::shared_ptr<GridsSave> HeldGridsSave();

template <class Tiles>
void PlayerData::SetupBackpack(const Tiles& gridTiles) {
  if (auto grids = HeldGridsSave()) SetupBackpack(gridTiles, *grids);
}
