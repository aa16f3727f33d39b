#pragma once
// SaveData: the fourteen save records and their files. Every file is read once when SaveData is
// made; after that the records are changed in place by their owners and written one whole file
// per save call, each call going through the save gate of UserPreferences. The files asked for
// within one frame (or one SaveCommit) reach the disk together (SaveCommits); a file asked for
// while the gate is closed is written as soon as the gate is open at a commit.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/save/SaveFiles.h"
#include "core/save/records/CollectedItemData.h"
#include "core/save/records/DailyQuestSaveData.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/HalloweenMiniGameSave.h"
#include "core/save/records/MiniGamesSave.h"
#include "core/save/records/NPCData.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/QuestData.h"
#include "core/save/records/RecordFileWriter.h"
#include "core/save/records/ShopSaveData.h"
#include "core/save/records/SkinsData.h"
#include "core/save/records/SpawnerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "core/save/records/TutorialSaveData.h"
#include "core/save/records/WheelOfFortuneSaveData.h"

using Game::MiniGame::MiniGamesSave;
using Game::MiniGame::Halloween::HalloweenMiniGameSave;

class SaveData {
 public:
  // The default of the "save.key" setting: the key of every save written so far.
  static constexpr const char* DESKey = SaveFiles::kDefaultKey;

  // Reads all fourteen files with `key` (none: the folder is left alone and every record keeps
  // its defaults). `canSave` is the save gate, asked before every write.
  // First it finishes what a killed run left half saved. A key that decrypts none of the files
  // there is a wrong key: it is logged naming the setting, the game is asked to quit with the
  // configuration error code and the folder is left as it is.
  // It also takes the write requests records make of their own files (RecordFileWriter).
  SaveData(std::optional<std::string> key, std::function<bool()> canSave);
  ~SaveData();
  SaveData(const SaveData&) = delete;
  SaveData& operator=(const SaveData&) = delete;

  // The files, in the order in which they are loaded and saved.
  const std::string userPreferencesFile = "/userPreferences.dat";
  const std::string tutorialDataFile = "/tutorial.dat";
  const std::string gridsDataFile = "/gridsData.dat";
  const std::string questDataFile = "/quest.dat";
  const std::string npcDataFile = "/npc.dat";
  const std::string townTasksDataFile = "/townTasks.dat";
  const std::string spawnerDataFile = "/spawner.dat";
  const std::string collectedItemDataFile = "/collectedItemData.dat";
  const std::string skinsDataFile = "/skinsData.dat";
  const std::string shopDataFile = "/shopData.dat";
  const std::string wheelOfFortuneDataFile = "/wheelOfFortuneData.dat";
  const std::string dailyQuestsDataFile = "/dailyQuests.dat";
  const std::string miniGamesSaveDataFile = "/miniGames.dat";
  const std::string halloweenSaveDataFile = "/halloween.dat";

  // The two mini-game records (fields, where the other twelve are properties).
  std::shared_ptr<HalloweenMiniGameSave> halloweenSaveData;
  std::shared_ptr<MiniGamesSave> miniGamesSaveData;

  const std::shared_ptr<PlayerData>& playerData() const { return _playerData; }
  void playerData(std::shared_ptr<PlayerData> value) { _playerData = std::move(value); }
  const std::shared_ptr<TutorialSaveData>& tutorialSaveData() const { return _tutorialSaveData; }
  void tutorialSaveData(std::shared_ptr<TutorialSaveData> value) { _tutorialSaveData = std::move(value); }
  const std::shared_ptr<GridsSave>& gridsData() const { return _gridsData; }
  void gridsData(std::shared_ptr<GridsSave> value) { _gridsData = std::move(value); }
  const std::shared_ptr<QuestData>& questData() const { return _questData; }
  void questData(std::shared_ptr<QuestData> value) { _questData = std::move(value); }
  const std::shared_ptr<NPCData>& npcData() const { return _npcData; }
  void npcData(std::shared_ptr<NPCData> value) { _npcData = std::move(value); }
  const std::shared_ptr<TownTasksDatas>& townTasksData() const { return _townTasksDatas; }
  void townTasksData(std::shared_ptr<TownTasksDatas> value) { _townTasksDatas = std::move(value); }
  const std::shared_ptr<SpawnerData>& spawnerData() const { return _spawnerData; }
  void spawnerData(std::shared_ptr<SpawnerData> value) { _spawnerData = std::move(value); }
  const std::shared_ptr<CollectedItemData>& collectedItemData() const { return _collectedItemData; }
  void collectedItemData(std::shared_ptr<CollectedItemData> value) { _collectedItemData = std::move(value); }
  const std::shared_ptr<SkinsData>& skinsData() const { return _skinsData; }
  void skinsData(std::shared_ptr<SkinsData> value) { _skinsData = std::move(value); }
  const std::shared_ptr<ShopSaveData>& shopData() const { return _shopData; }
  void shopData(std::shared_ptr<ShopSaveData> value) { _shopData = std::move(value); }
  const std::shared_ptr<WheelOfFortuneSaveData>& wheelOfFortuneSaveData() const { return _wheelOfFortuneData; }
  void wheelOfFortuneSaveData(std::shared_ptr<WheelOfFortuneSaveData> value) { _wheelOfFortuneData = std::move(value); }
  const std::shared_ptr<DailyQuestSaveData>& dailyQuestSaveData() const { return _dailyQuestSaveData; }
  void dailyQuestSaveData(std::shared_ptr<DailyQuestSaveData> value) { _dailyQuestSaveData = std::move(value); }

  // Reads every file again, in order, each into a new record object.
  void LoadAllData();
  // Reads one file into a new record that replaces `record`; a missing or damaged file gives the
  // record's defaults, saved at once (so written only through an open gate).
  template <class T>
  void LoadData(std::shared_ptr<T>& record, const std::string& fileName) {
    files_.Load(record, fileName);
  }
  // Writes one record's file when the gate is open; with the gate closed the change stays in
  // memory until a later write of the same file.
  template <class T>
  void SaveDataFile(const std::shared_ptr<T>& record, const std::string& fileName) {
    files_.Save(record, fileName);
  }

  void SavePlayerData();
  void SaveTutorialData();
  void SaveGridsData();
  void SaveQuests();
  void SaveNPC();
  void SaveTownTasks();
  void SaveSpawner();
  void SaveCollectedItems();
  void SaveSkinsData();
  void SaveShopData();
  void SaveWheelOfFortuneData();
  void SaveDailyQuests();
  void SaveMiniGames();
  void SaveHalloween();
  // The save method of one file.
  void Save(SaveFileId file);
  // All fourteen files in order.
  void SaveAllData();
  // Every record replaced by a new one with its defaults; nothing is written.
  void ClearData();

  const SaveFiles& files() const { return files_; }
  SaveFiles& files() { return files_; }
  // The fourteen file names, in order.
  std::vector<std::string> FileNames() const;

 private:
  // The files asked for while the gate was closed, now that it is open.
  void SaveDeferred();

  SaveFiles files_;
  std::set<std::string> deferred_;
  std::shared_ptr<SaveData*> self_ = std::make_shared<SaveData*>(this);
  std::shared_ptr<PlayerData> _playerData;
  std::shared_ptr<TutorialSaveData> _tutorialSaveData;
  std::shared_ptr<GridsSave> _gridsData;
  std::shared_ptr<QuestData> _questData;
  std::shared_ptr<NPCData> _npcData;
  std::shared_ptr<TownTasksDatas> _townTasksDatas;
  std::shared_ptr<SpawnerData> _spawnerData;
  std::shared_ptr<CollectedItemData> _collectedItemData;
  std::shared_ptr<SkinsData> _skinsData;
  std::shared_ptr<ShopSaveData> _shopData;
  std::shared_ptr<WheelOfFortuneSaveData> _wheelOfFortuneData;
  std::shared_ptr<DailyQuestSaveData> _dailyQuestSaveData;
};
