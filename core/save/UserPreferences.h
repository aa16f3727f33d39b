#pragma once
// UserPreferences: the one entry to the saved state. It owns SaveData, offers each record as a
// property with one save method per file, and holds the save gate `canSave`: while it is closed
// (from creation until the tutorials open it) no file is written at all, and a change stays in
// memory until a later write of its file.
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/save/SaveData.h"

class UserPreferences : public Singleton<UserPreferences> {
 public:
  // Reads the fourteen files. A save key that is not 8 bytes is a broken configuration: it is
  // logged, the game is asked to quit with an error exit code, and the folder is left as it is (nothing is read as
  // damaged or written with the wrong key).
  UserPreferences();

  bool canSave() const { return _canSave; }
  void canSave(bool value) { _canSave = value; }

  SaveData& saveData() { return *saveData_; }

  const std::shared_ptr<PlayerData>& playerData() const { return saveData_->playerData(); }
  void playerData(std::shared_ptr<PlayerData> value) { saveData_->playerData(std::move(value)); }
  const std::shared_ptr<TutorialSaveData>& tutorialSaveData() const { return saveData_->tutorialSaveData(); }
  void tutorialSaveData(std::shared_ptr<TutorialSaveData> value) { saveData_->tutorialSaveData(std::move(value)); }
  const std::shared_ptr<GridsSave>& gridsSave() const { return saveData_->gridsData(); }
  void gridsSave(std::shared_ptr<GridsSave> value) { saveData_->gridsData(std::move(value)); }
  const std::shared_ptr<QuestData>& questData() const { return saveData_->questData(); }
  void questData(std::shared_ptr<QuestData> value) { saveData_->questData(std::move(value)); }
  const std::shared_ptr<NPCData>& npcData() const { return saveData_->npcData(); }
  void npcData(std::shared_ptr<NPCData> value) { saveData_->npcData(std::move(value)); }
  const std::shared_ptr<TownTasksDatas>& townTasksDatas() const { return saveData_->townTasksData(); }
  void townTasksDatas(std::shared_ptr<TownTasksDatas> value) { saveData_->townTasksData(std::move(value)); }
  const std::shared_ptr<SpawnerData>& spawnerData() const { return saveData_->spawnerData(); }
  void spawnerData(std::shared_ptr<SpawnerData> value) { saveData_->spawnerData(std::move(value)); }
  const std::shared_ptr<CollectedItemData>& collectedItemData() const { return saveData_->collectedItemData(); }
  void collectedItemData(std::shared_ptr<CollectedItemData> value) { saveData_->collectedItemData(std::move(value)); }
  const std::shared_ptr<SkinsData>& skinsData() const { return saveData_->skinsData(); }
  void skinsData(std::shared_ptr<SkinsData> value) { saveData_->skinsData(std::move(value)); }
  const std::shared_ptr<ShopSaveData>& shopSaveData() const { return saveData_->shopData(); }
  void shopSaveData(std::shared_ptr<ShopSaveData> value) { saveData_->shopData(std::move(value)); }
  const std::shared_ptr<WheelOfFortuneSaveData>& wheelOfFortuneSaveData() const {
    return saveData_->wheelOfFortuneSaveData();
  }
  void wheelOfFortuneSaveData(std::shared_ptr<WheelOfFortuneSaveData> value) {
    saveData_->wheelOfFortuneSaveData(std::move(value));
  }
  const std::shared_ptr<DailyQuestSaveData>& dailyQuestSaveData() const { return saveData_->dailyQuestSaveData(); }
  void dailyQuestSaveData(std::shared_ptr<DailyQuestSaveData> value) { saveData_->dailyQuestSaveData(std::move(value)); }
  const std::shared_ptr<MiniGamesSave>& miniGamesSaveData() const { return saveData_->miniGamesSaveData; }
  void miniGamesSaveData(std::shared_ptr<MiniGamesSave> value) { saveData_->miniGamesSaveData = std::move(value); }
  const std::shared_ptr<HalloweenMiniGameSave>& halloweenSaveData() const { return saveData_->halloweenSaveData; }
  void halloweenSaveData(std::shared_ptr<HalloweenMiniGameSave> value) { saveData_->halloweenSaveData = std::move(value); }

  void SavePlayerData() { saveData_->SavePlayerData(); }
  void SaveTutorialData() { saveData_->SaveTutorialData(); }
  void SaveGrids() { saveData_->SaveGridsData(); }
  void SaveQuests() { saveData_->SaveQuests(); }
  void SaveNPC() { saveData_->SaveNPC(); }
  void SaveTownTasks() { saveData_->SaveTownTasks(); }
  void SaveSpawner() { saveData_->SaveSpawner(); }
  void SaveCollectedItems() { saveData_->SaveCollectedItems(); }
  void SaveSkinsData() { saveData_->SaveSkinsData(); }
  void SaveShopData() { saveData_->SaveShopData(); }
  void SaveWheelOfFortuneData() { saveData_->SaveWheelOfFortuneData(); }
  void SaveDailyQuests() { saveData_->SaveDailyQuests(); }
  void SaveMiniGames() { saveData_->SaveMiniGames(); }
  void SaveHalloween() { saveData_->SaveHalloween(); }

  // All fourteen files, in order (each through the gate).
  void SaveAll() { saveData_->SaveAllData(); }
  // Reads all fourteen files again; changes not yet written are lost. Stamps later than the game
  // clock are set to now once network time is valid (FutureStamps).
  void Load() {
    saveData_->LoadAllData();
    SettleFutureStamps();
  }
  // Every record back to its defaults, then all fourteen files written.
  void ClearAll();
  void InitializePlayerData() { Load(); }
  void SaveLocalPlayerData() { SavePlayerData(); }
  std::string CreateUserPreferencesJson() { return ""; }

  void Start() override;

 private:
  // Once the game clock is valid, the stamps the records hold in its future become now and
  // their files are written.
  void SettleFutureStamps();

  bool _canSave = false;
  std::unique_ptr<SaveData> saveData_;
};
