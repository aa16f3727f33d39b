/*
 * Keeps the game's records in memory and moves them to and from their save files through `files_`.
 * Construction recovers the folder, tries the key, sets the hooks, loads the records and finally
 * registers with the engine's RecordFileWriter, whose requests reach Save as a SaveFileId. A save
 * that meets a closed gate leaves its file name in `deferred_`, and the opening of the gate saves
 * those records. Each record's pairing with its file name is repeated in the load and save
 * methods, which have to agree.
 */
#include "core/save/SaveData.h"

#include "core/Logger.h"
#include "engine/core/Engine.h"

SaveData::SaveData(std::optional<std::string> key, std::function<bool()> canSave)
    : files_(std::move(key), std::move(canSave)) {
  const std::vector<std::string> names = FileNames();
  files_.RecoverFolder(names);
  if (files_.KeyOpensNoneOf(names)) {
    Logger::LogError("SaveData", std::string("None of the save files in the data folder '") +
                                     engine::Application::State().persistentDataPath +
                                     "' can be read with the save key of the setting \"" + SaveFiles::kKeySetting +
                                     "\"; start the game with the key they were written with (--set " +
                                     SaveFiles::kKeySetting +
                                     "=...), or move them out of the folder to start a new game. The game stops "
                                     "without setting any of them aside.");
    engine::Application::QuitWithError();
    // The constructor carries on after asking to quit, so this has to come before LoadAllData
    // reaches the files.
    files_.LeaveFolderAlone();
  }
  // The hooks are set before loading, so they are in place for anything `files_` reports while the
  // records are read.
  files_.onClosedGate = [this](const std::string& fileName) { deferred_.insert(fileName); };
  files_.onGateOpen = [this] { SaveDeferred(); };
  files_.onFolderRenewed = [this] { SaveAllData(); };
  LoadAllData();
  // The request goes nowhere once this SaveData is gone; a newer one registers itself anew.
  engine::Engine::Current().Service<RecordFileWriter>().write = [alive = std::weak_ptr<SaveData*>(self_)](
                                                                    SaveFileId file) {
    // The weak pointer watches the handle `self_`, which holds this object's address rather than
    // owning the object; hence the double dereference.
    if (auto self = alive.lock()) (*self)->Save(file);
  };
}

// The hooks capture `this`. Clearing them first means nothing `files_` does during its own
// destruction can call back into a SaveData that is already partly gone.
SaveData::~SaveData() {
  files_.onClosedGate = nullptr;
  files_.onGateOpen = nullptr;
  files_.onFolderRenewed = nullptr;
}

// The place of a name must equal the numeric value of its SaveFileId, because SaveDeferred casts
// the index back: `tutorialDataFile` is at index 1, so SaveFileId value 1 has to be the tutorial
// data. A new file also needs its line in LoadAllData, Save, SaveAllData and ClearData.
std::vector<std::string> SaveData::FileNames() const {
  return {userPreferencesFile, tutorialDataFile,       gridsDataFile, questDataFile,   npcDataFile,
          townTasksDataFile,   spawnerDataFile,        collectedItemDataFile, skinsDataFile, shopDataFile,
          wheelOfFortuneDataFile, dailyQuestsDataFile, miniGamesSaveDataFile, halloweenSaveDataFile};
}

void SaveData::SaveDeferred() {
  if (deferred_.empty()) return;
  std::set<std::string> due;
  // The swap empties `deferred_` before any save runs. If the gate closes again halfway, the hook
  // can add names for the next opening without disturbing the set read here.
  due.swap(deferred_);
  const std::vector<std::string> names = FileNames();
  // A file refused several times is in the set once, so it is saved once, with the record as it
  // stands now. Saves follow the order of FileNames, not that of the set.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (due.count(names[i])) Save(static_cast<SaveFileId>(i));
}

void SaveData::LoadAllData() {
  LoadData(_playerData, userPreferencesFile);
  LoadData(_tutorialSaveData, tutorialDataFile);
  LoadData(_gridsData, gridsDataFile);
  LoadData(_questData, questDataFile);
  LoadData(_npcData, npcDataFile);
  LoadData(_townTasksDatas, townTasksDataFile);
  LoadData(_spawnerData, spawnerDataFile);
  LoadData(_collectedItemData, collectedItemDataFile);
  LoadData(_skinsData, skinsDataFile);
  LoadData(_shopData, shopDataFile);
  LoadData(_wheelOfFortuneData, wheelOfFortuneDataFile);
  LoadData(_dailyQuestSaveData, dailyQuestsDataFile);
  LoadData(miniGamesSaveData, miniGamesSaveDataFile);
  LoadData(halloweenSaveData, halloweenSaveDataFile);
}

void SaveData::SavePlayerData() { SaveDataFile(_playerData, userPreferencesFile); }
void SaveData::SaveTutorialData() { SaveDataFile(_tutorialSaveData, tutorialDataFile); }
void SaveData::SaveGridsData() { SaveDataFile(_gridsData, gridsDataFile); }
void SaveData::SaveQuests() { SaveDataFile(_questData, questDataFile); }
void SaveData::SaveNPC() { SaveDataFile(_npcData, npcDataFile); }
void SaveData::SaveTownTasks() { SaveDataFile(_townTasksDatas, townTasksDataFile); }
void SaveData::SaveSpawner() { SaveDataFile(_spawnerData, spawnerDataFile); }
void SaveData::SaveCollectedItems() { SaveDataFile(_collectedItemData, collectedItemDataFile); }
void SaveData::SaveSkinsData() { SaveDataFile(_skinsData, skinsDataFile); }
void SaveData::SaveShopData() { SaveDataFile(_shopData, shopDataFile); }
void SaveData::SaveWheelOfFortuneData() { SaveDataFile(_wheelOfFortuneData, wheelOfFortuneDataFile); }
void SaveData::SaveDailyQuests() { SaveDataFile(_dailyQuestSaveData, dailyQuestsDataFile); }
void SaveData::SaveMiniGames() { SaveDataFile(miniGamesSaveData, miniGamesSaveDataFile); }
void SaveData::SaveHalloween() { SaveDataFile(halloweenSaveData, halloweenSaveDataFile); }

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new SaveFileId left out here. A value outside the enumerators saves nothing.
void SaveData::Save(SaveFileId file) {
  switch (file) {
    case SaveFileId::PlayerData: return SavePlayerData();
    case SaveFileId::TutorialData: return SaveTutorialData();
    case SaveFileId::GridsData: return SaveGridsData();
    case SaveFileId::Quests: return SaveQuests();
    case SaveFileId::NPC: return SaveNPC();
    case SaveFileId::TownTasks: return SaveTownTasks();
    case SaveFileId::Spawner: return SaveSpawner();
    case SaveFileId::CollectedItems: return SaveCollectedItems();
    case SaveFileId::SkinsData: return SaveSkinsData();
    case SaveFileId::ShopData: return SaveShopData();
    case SaveFileId::WheelOfFortuneData: return SaveWheelOfFortuneData();
    case SaveFileId::DailyQuests: return SaveDailyQuests();
    case SaveFileId::MiniGames: return SaveMiniGames();
    case SaveFileId::Halloween: return SaveHalloween();
  }
}

// Also answers a renewed folder, writing the files again from the records in memory. Within a
// frame or under a held SaveCommit these saves are gathered into one commit; otherwise each is its
// own.
void SaveData::SaveAllData() {
  SavePlayerData();
  SaveTutorialData();
  SaveGridsData();
  SaveQuests();
  SaveNPC();
  SaveTownTasks();
  SaveSpawner();
  SaveCollectedItems();
  SaveSkinsData();
  SaveShopData();
  SaveWheelOfFortuneData();
  SaveDailyQuests();
  SaveMiniGames();
  SaveHalloween();
}

// Calls no save method, so a caller who wants the files reset as well must follow it with
// SaveAllData.
void SaveData::ClearData() {
  _playerData = NewRecord<PlayerData>();
  _tutorialSaveData = NewRecord<TutorialSaveData>();
  _gridsData = NewRecord<GridsSave>();
  _questData = NewRecord<QuestData>();
  _npcData = NewRecord<NPCData>();
  _townTasksDatas = NewRecord<TownTasksDatas>();
  _spawnerData = NewRecord<SpawnerData>();
  _collectedItemData = NewRecord<CollectedItemData>();
  _skinsData = NewRecord<SkinsData>();
  _shopData = NewRecord<ShopSaveData>();
  _wheelOfFortuneData = NewRecord<WheelOfFortuneSaveData>();
  _dailyQuestSaveData = NewRecord<DailyQuestSaveData>();
  miniGamesSaveData = NewRecord<MiniGamesSave>();
  halloweenSaveData = NewRecord<HalloweenMiniGameSave>();
}
