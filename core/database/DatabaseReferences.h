/*
 * Holds the pointers through which game code finds its content assets.
 * ConfigurationDatabase::LoadRoot produces the object, GameData::Awake stores the result, and
 * DatabaseReferencesLoader::Load hands that same pointer to other callers. Getters return the
 * stored pointer without a check or a lookup, so an asset that was not filled in reaches the
 * caller as null. GameData shows the expected use: it tests DataContainer() before reading the
 * drops from it.
 */
#pragma once
// GameWindow::DatabaseReferences: the root of the configuration. Every other asset the game
// reads is reached through it; in content it names each asset by ID.
#include <vector>

#include "core/database/DataContainer.h"
#include "core/database/DebuggingContainer.h"
#include "core/database/FilePathContainer.h"
#include "core/database/GeneratorSpeedUpPrices.h"
#include "core/database/ItemPrices.h"
#include "core/database/content/BackpackGrid.h"
#include "core/database/content/CollectionDataAsset.h"
#include "core/database/content/Containers.h"
#include "core/database/content/DailyQuestSettings.h"
#include "core/database/content/HalloweenMiniGameSettings.h"
#include "core/database/content/MiniGameSettings.h"
#include "core/database/content/PlayerLevels.h"
#include "core/database/content/ShopOffer.h"
#include "core/database/content/TreasureBagSettings.h"
#include "core/database/content/WheelOfFortuneData.h"
#include "core/database/content/WorldList.h"
#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"

namespace GameWindow {

// The links are raw pointers to const, so destroying this object frees none of the assets, and
// callers can read an asset but not change it through a getter. Each asset must outlive whoever
// keeps a pointer to it.
class DatabaseReferences : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(DatabaseReferences)

  const ::DataContainer* DataContainer() const { return dataContainer_; }
  // The leading :: is needed here and on the similar getters: inside the class the plain name
  // means the getter, which hides the global type of the same name.
  const ::ItemContainer* ItemContainer() const { return itemContainer_; }
  const ::ItemCategoryContainer* ItemCategoryContainer() const { return itemCategoryContainer_; }
  const ::NPCContainer* NPCContainer() const { return nPCContainer_; }
  const ::QuestContainer* QuestContainer() const { return questContainer_; }
  const Quests::DailyQuestContainer* DailyQuestContainer() const { return dailyQuestContainer_; }
  const ::DailyQuestSettings* DailyQuestSettingsAsset() const { return dailyQuestSettingsAsset_; }
  const ::NPCSkinsContainer* NPCSkinsContainer() const { return nPCSkinsContainer_; }
  // Has the same type as NPCSkinsContainer() but its own field, so the compiler will not notice if
  // the two sets are swapped.
  const ::NPCSkinsContainer* BonusNpcSkinsContainer() const { return bonusNpcSkinsContainer_; }
  const ::BagLevelContainer* BagLevelContainer() const { return bagLevelContainer_; }
  const ::WorldWhimQuestContainer* WorldWhimQuestContainer() const { return worldWhimQuestContainer_; }
  const ::CurrencyContainer* CurrencyContainer() const { return currencyContainer_; }
  const Grids::BackpackGrid* BackpackGrid() const { return backpackGrid_; }
  const Worlds::WorldsContainer* WorldsContainer() const { return worldsContainer_; }
  // The getter carries the type's name while the field behind it is collectionData_, so a search
  // for one will not find the other.
  const ::CollectionDataAsset* CollectionDataAsset() const { return collectionData_; }
  const ::ItemPrices* ItemPrices() const { return itemPrices_; }
  const ::GeneratorSpeedUpPrices* GeneratorSpeedUpPrices() const { return generatorSpeedUpPrices_; }
  const ::PlayerLevels* PlayerLevels() const { return playerLevels_; }
  const ::ShopOffer* ShopOffer() const { return shopOffer_; }
  const WheelOfFortune::WheelOfFortuneData* WheelOfFortuneData() const { return wheelOfFortuneData_; }
  const Worlds::WorldList* WorldList() const { return worldList_; }
  // Returns a reference to the member vector, not a copy. It stays valid while this object lives,
  // but iterators into it do not survive a change to the list.
  const std::vector<const ::Quest*>& QuestList() const { return questList_; }
  // This getter and the next two share one type and differ just in the field they return, so a
  // mix-up between audio, sound and tutorial paths still compiles.
  const ::FilePathContainer* AudioTypeFilePath() const { return audioTypeFilePath_; }
  const ::FilePathContainer* SoundTypeFilePath() const { return soundTypeFilePath_; }
  const ::FilePathContainer* TutorialTypeFilePath() const { return tutorialTypeFilePath_; }
  const ::TreasureBagSettings* TreasureBagSettings() const { return treasureBagSettings_; }
  const Game::Debugging::DebuggingContainer* DebuggingContainer() const { return debuggingContainer_; }
  // The setters replace the pointer and neither copy the asset nor free the previous one. They
  // need a non-const DatabaseReferences, and both GameData and DatabaseReferencesLoader expose a
  // pointer to const, so code that gets the root from them can read these links but not replace
  // them.
  void SetDebuggingContainer(const Game::Debugging::DebuggingContainer* value) { debuggingContainer_ = value; }
  const ::HalloweenMiniGameSettings* HalloweenMiniGameSettings() const { return halloweenMiniGameSettings_; }
  void SetHalloweenMiniGameSettings(const ::HalloweenMiniGameSettings* value) { halloweenMiniGameSettings_ = value; }
  const ::HalloweenItemContainer* HalloweenItemContainer() const { return halloweenItemContainer_; }
  void SetHalloweenItemContainer(const ::HalloweenItemContainer* value) { halloweenItemContainer_ = value; }
  const ::HalloweenLevelContainer* HalloweenLevelContainer() const { return halloweenLevelContainer_; }
  void SetHalloweenLevelContainer(const ::HalloweenLevelContainer* value) { halloweenLevelContainer_ = value; }
  const ::BattlePassLevelContainer* BattlePassLevelContainer() const { return battlePassLevelContainer_; }
  void SetBattlePassLevelContainer(const ::BattlePassLevelContainer* value) { battlePassLevelContainer_ = value; }
  const ::MiniGameSettings* MiniGameSettings() const { return miniGameSettings_; }
  void SetMiniGameSettings(const ::MiniGameSettings* value) { miniGameSettings_ = value; }

  // Overrides the DataAsset hook that takes an AssetReader. Until the fields are filled, the
  // getters return null and QuestList() returns an empty list.
  void Read(const AssetReader& in) override;

 private:
  // The null defaults matter: a raw pointer without one would hold an indeterminate value, and the
  // null tests callers make would mean nothing.
  const ::DataContainer* dataContainer_ = nullptr;
  const ::ItemContainer* itemContainer_ = nullptr;
  const ::ItemCategoryContainer* itemCategoryContainer_ = nullptr;
  const ::NPCContainer* nPCContainer_ = nullptr;
  const ::QuestContainer* questContainer_ = nullptr;
  const Quests::DailyQuestContainer* dailyQuestContainer_ = nullptr;
  const ::DailyQuestSettings* dailyQuestSettingsAsset_ = nullptr;
  const ::NPCSkinsContainer* nPCSkinsContainer_ = nullptr;
  const ::NPCSkinsContainer* bonusNpcSkinsContainer_ = nullptr;
  const ::BagLevelContainer* bagLevelContainer_ = nullptr;
  const ::WorldWhimQuestContainer* worldWhimQuestContainer_ = nullptr;
  const ::CurrencyContainer* currencyContainer_ = nullptr;
  const Grids::BackpackGrid* backpackGrid_ = nullptr;
  const Worlds::WorldsContainer* worldsContainer_ = nullptr;
  const ::CollectionDataAsset* collectionData_ = nullptr;
  const ::ShopElementContainer* shopElementContainer_ = nullptr;
  const ::ShopElementsPullContainer* shopElementsPullContainer_ = nullptr;
  const ::ItemPrices* itemPrices_ = nullptr;
  const ::GeneratorSpeedUpPrices* generatorSpeedUpPrices_ = nullptr;
  const ::PlayerLevels* playerLevels_ = nullptr;
  const ::ShopOffer* shopOffer_ = nullptr;
  const WheelOfFortune::WheelOfFortuneData* wheelOfFortuneData_ = nullptr;
  const Worlds::WorldList* worldList_ = nullptr;
  // The one link held as a list. Its unset state is empty rather than null, so a loop over it
  // needs no check first, though its elements are still pointers.
  std::vector<const ::Quest*> questList_;
  const ::FilePathContainer* audioTypeFilePath_ = nullptr;
  const ::FilePathContainer* soundTypeFilePath_ = nullptr;
  const ::FilePathContainer* tutorialTypeFilePath_ = nullptr;
  const ::TreasureBagSettings* treasureBagSettings_ = nullptr;
  const Game::Debugging::DebuggingContainer* debuggingContainer_ = nullptr;
  const ::HalloweenMiniGameSettings* halloweenMiniGameSettings_ = nullptr;
  const ::HalloweenItemContainer* halloweenItemContainer_ = nullptr;
  const ::HalloweenLevelContainer* halloweenLevelContainer_ = nullptr;
  const ::BattlePassLevelContainer* battlePassLevelContainer_ = nullptr;
  const ::MiniGameSettings* miniGameSettings_ = nullptr;
};

}  // namespace GameWindow
