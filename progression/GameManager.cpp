#include "progression/GameManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "core/assets/WorldLoader.h"
#include "core/audio/AudioController.h"
#include "core/database/GameData.h"
#include "core/database/content/WorldGrid.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/World.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/scenes/LoadingController.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/StoredTime.h"
#include "core/time/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/TimeSpan.h"
#include "progression/GameManagerSeams.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/currencies/StarsBalance.h"
#include "progression/worlds/UI_WorldUnlockedItemsSold.h"
#include "progression/energy/EnergyManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/skins/AllLevelsCompletedManager.h"
#include "progression/town/TownTasksChecks.h"

namespace GamePlay {

namespace {

const GameWindow::DatabaseReferences* Root() {
  GameData* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}

const DataContainer* Tuning() {
  const auto* root = Root();
  return root ? root->DataContainer() : nullptr;
}

const std::vector<const Worlds::World*>& WorldsInOrder() {
  static const std::vector<const Worlds::World*> none;
  const auto* root = Root();
  return root && root->WorldsContainer() ? root->WorldsContainer()->Items : none;
}

UserPreferences& Prefs() { return *UserPreferences::Instance(); }
PlayerData& Player() { return *Prefs().playerData(); }

bool TimeIsValid() { return TimeManager::Instance && TimeManager::Instance->IsValid(); }
engine::DateTime GameTime() { return TimeManager::Instance->GetActualTime(); }

void Bar(float fill) {
  if (auto* loading = Game::LoadingController::Instance()) loading->SetProgressBarFill(fill);
}

bool LoadingIsShowing() {
  auto* loading = Game::LoadingController::Instance();
  return loading && loading->IsShowing();
}

// Runs `action` at once while network time is valid, else in the first frame in which it is.
// The wait belongs to `owner`, so nothing runs on a manager that is gone.
engine::Routine RunWhenTimeIsValid(std::function<void()> action) {
  co_await engine::WaitUntil([] { return TimeIsValid(); });
  action();
}

void DoWithValidTime(engine::Component& owner, std::function<void()> action) {
  if (TimeIsValid()) {
    action();
    return;
  }
  owner.StartRoutine(RunWhenTimeIsValid(std::move(action)));
}

// The sound switches the audio player created before the re-read (the file may not have them
// yet), added to the re-read record; a switch the file has stays as the file says.
void KeepSoundSwitches(const PlayerData* before, PlayerData& after) {
  if (!before || !before->soundSaveData || &after == before) return;
  if (!after.soundSaveData) after.soundSaveData = std::make_shared<SoundSaveData>();
  auto& kept = after.soundSaveData->soundSaveDatas;
  bool added = false;
  for (const auto& entry : before->soundSaveData->soundSaveDatas) {
    if (!entry) continue;
    const bool known = std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return k && k->type == entry->type; });
    if (known) continue;
    kept.push_back(std::make_shared<SoundData>(*entry));
    added = true;
  }
  if (added) Prefs().SavePlayerData();
}

// One save row per tile of the world's grid layout.
void SetupWorldSave(PlayerData& player, const Worlds::World& world) {
  if (world.WorldGrid) {
    player.SetupWorld(world.Name, world.WorldGrid->GridTiles(), Prefs().gridsSave());
  } else {
    player.SetupWorldSave(world.Name, std::make_shared<WorldGridTileSave>(), Prefs().gridsSave());
  }
}

}  // namespace

const Worlds::World* GameManager::CurrentWorld() const { return Player().CurrentWorld(WorldsInOrder()); }

void GameManager::Awake() {
  if (Instance && Instance.get() != this) {
    // A second manager leaves the first one alone: it only removes itself.
    engine::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  // What start-up changed while the save gate was closed lives only in memory; the re-read must
  // not throw it away.
  const std::shared_ptr<PlayerData> beforeReload = Prefs().playerData();
  Prefs().Load();
  KeepSoundSwitches(beforeReload.get(), Player());
  FallBackFromUnknownWorld();
  _GameTime = engine::DateTime::MinValue();
  Localization::SetLanguage();
  GameManagerSeams::Get().onGameStarted();
  DoWithValidTime(*this, [this] {
    if (Player()._DateTimeValue.empty()) SetDateTime();
  });
  GameAction::OnNPCTaken.Add(this, &GameManager::OnNPCTaken);
  StartRoutine(CheckIfLastWorldEndedRoutine());
}

void GameManager::FallBackFromUnknownWorld() {
  PlayerData& player = Player();
  const auto& worlds = WorldsInOrder();
  if (!player._IsWorldConfigured || worlds.empty() || !worlds.front() || CurrentWorld()) return;
  // The player goes on in the first world with everything else they have; the grid rows stay
  // and are matched to its tiles as they are.
  engine::Log::Warning("The saved world \"" + player._worldName + "\" is not in the game's content; playing \"" +
                       worlds.front()->Name + "\" instead");
  player._worldName = worlds.front()->Name;
  Prefs().SavePlayerData();
}

void GameManager::OnDestroy() {
  GameAction::OnNPCTaken.Remove(this, &GameManager::OnNPCTaken);
}

void GameManager::OnNPCTaken(const NPC*) { ManageNPCSave(); }

engine::Routine GameManager::CheckIfLastWorldEndedRoutine() {
  co_await engine::WaitForSeconds(2.0f);
  // A complete town found at start is switched by the set-up itself; this check only acts on a
  // room that is set up, so the two never race over the same world.
  co_await engine::WaitUntil([this] { return _initialized; });
  if (CanShowNewWorld()) OnNextWorldShouldBeConfigured();
}

engine::Routine GameManager::ManageGameSetup() {
  co_await engine::WaitUntil([] { return TimeIsValid(); });

  CheckTownTasksDatas();
  Bar(0.84f);
  co_await engine::NextFrame();

  CheckSkinsDatas();
  Bar(0.88f);
  co_await engine::NextFrame();

  SetupWorld();
  Bar(0.92f);
  co_await engine::NextFrame();

  CheckPlayerSave();
  Bar(0.94f);
  co_await engine::NextFrame();

  co_await InitManagers();
  co_await engine::NextFrame();

  Bar(0.96f);
  GameManagerSeams::Get().setupDailyQuests();
  Bar(1.0f);
  if (CanShowNewWorld()) OnNextWorldShouldBeConfigured();
  co_await engine::NextFrame();

  _initialized = true;
  GameAction::GameManagerInitialized.Invoke();
  if (auto* loading = Game::LoadingController::Instance()) loading->HideLoading();
  co_await engine::WaitWhile([] { return LoadingIsShowing(); });
  co_await engine::NextFrame();

  PlayerData& player = Player();
  const DataContainer* tuning = Tuning();
  if (player._firstPlay) {
    UI_Actions::ShowMergingPanel.Invoke();
    player._firstPlay = false;
    Prefs().SavePlayerData();
  } else if (tuning && !tuning->showTutorial()) {
    UI_Actions::ShowHomeButtons.Invoke(true);
  }
  GameAction::TryStartTutorial.Invoke();
  GameManagerSeams& seams = GameManagerSeams::Get();
  seams.manageMaxRewarded();
  seams.adsShouldCount(true);
  seams.initBackToGameNotification();
  DoWithValidTime(*this, [] { GameManagerSeams::Get().showMiniGamePopups(); });
  Town::TownTasksChecks::CheckCanBuyFurniture(*Prefs().townTasksDatas());
}

void GameManager::CheckTownTasksDatas() {
  TownTasksDatas& tasks = *Prefs().townTasksDatas();
  if (tasks.Datas.empty()) tasks.Setup(WorldsInOrder());
  tasks.ValidateDatas(WorldsInOrder());
}

void GameManager::CheckSkinsDatas() {
  SkinsData& skins = *Prefs().skinsData();
  if (!skins.GetNPCSkins().empty()) return;
  const auto* root = Root();
  const auto* container = root ? root->NPCSkinsContainer() : nullptr;
  // An empty skins container gives the record no skin at all rather than an empty id.
  if (container && !container->Items.empty()) skins.Setup(container->Items.front());
}

void GameManager::SetupWorld() {
  PlayerData& player = Player();
  if (!player._IsWorldConfigured && !WorldsInOrder().empty() && WorldsInOrder().front())
    SetupWorldSave(player, *WorldsInOrder().front());
  ManageNPCSave();
  if (_townManager) _townManager->CreateTownSettings();
  PlayWorldMusic();
}

void GameManager::PlayWorldMusic() {
  const DataContainer* tuning = Tuning();
  const Worlds::World* world = CurrentWorld();
  if (!tuning || !world) return;
  // A world without an entry plays no music of its own.
  for (const auto& entry : tuning->worldsMusics()) {
    if (entry.World != world) continue;
    if (AudioController* audio = AudioController::instance()) audio->UseSound(entry.AudioType);
    return;
  }
}

void GameManager::CheckPlayerSave() {
  PlayerData& player = Player();
  const DataContainer* tuning = Tuning();
  if (!player._IsCurrencyFirstSetup && tuning) player.FirstSetupCurrency(*tuning);
  CheckDuplicatesShouldDissappear();
  // One row per backpack slot of the backpack layout.
  if (!player._IsBackpackConfigured) {
    const auto* root = GameData::Instance() ? GameData::Instance()->DatabaseReferences : nullptr;
    if (root && root->BackpackGrid()) {
      player.SetupBackpack(root->BackpackGrid()->GridTiles(), *Prefs().gridsSave());
    } else {
      player.SetupBackpackSave(std::make_shared<BackpackGridTileSave>(), *Prefs().gridsSave());
    }
  }
  StartRoutine(AfterSaveCheck());
}

engine::Routine GameManager::AfterSaveCheck() {
  co_await engine::WaitForEndOfFrame();
  for (CurrencyType type : {CurrencyType::SOFT, CurrencyType::HARD, CurrencyType::ENERGY, CurrencyType::STARS})
    GameAction::CurrencyUIShouldRefresh.Invoke(type);
}

void GameManager::CheckDuplicatesShouldDissappear() {
  DoWithValidTime(*this, [] {
    const DataContainer* tuning = Tuning();
    const double lifetime = tuning ? tuning->DuplicateItem_TimeBeforeDissappear() : 150.0;
    UserPreferences& prefs = Prefs();
    const auto grids = prefs.gridsSave();
    if (grids && grids->_WorldGridTileSave) {
      const engine::DateTime now = GameTime();
      for (const auto& row : grids->_WorldGridTileSave->_GridTilesForSave) {
        if (!row || !row->_IsDuplicate) continue;
        const double age = StoredTime::Elapsed(StoredTime::SettleFileTime(row->_DateOfCreation, now), now).TotalSeconds();
        if (age < lifetime) continue;
        row->_IsDuplicate = false;
        row->_State = Grids::WorldGridTileState::EMPTY;
        row->_ItemID.clear();
        prefs.SaveGrids();
      }
    }
    prefs.SaveGrids();
  });
}

engine::Routine GameManager::InitManagers() {
  if (auto* quests = Quests::QuestManager::Instance()) quests->InitWorldQuests();
  co_await engine::NextFrame();
  if (auto* energy = Energy::EnergyManager::Instance()) energy->Init();
  co_await engine::NextFrame();
  DoWithValidTime(*this, [] {
    if (auto* skins = AllLevelsCompletedManager::Instance()) skins->ShowSkinProgress();
  });
}

void GameManager::Update() {
  if (!_initialized) return;
  CheckInternetConnection();
  if (!TimeIsValid()) return;
  const engine::DateTime now = GameTime();
  // A world date ahead of the clock would hold this check shut until the clock caught up.
  _GameTime = StoredTime::Bounded(_GameTime, now);
  if (now - _GameTime <= engine::TimeSpan::FromSeconds(5.0)) return;
  ManageNPCSave();
  SettleWorldDates();
  // The stamp reaches the player file with that file's next write.
  Player()._DateTimeValue = DateTimeHelper::DateTimeToText(now);
  _GameTime = DateTimeHelper::DateTimeParse(Player()._DateTimeValue);
}

void GameManager::CheckInternetConnection() {
  TimeManager* clock = TimeManager::Instance.get();
  if (clock && clock->firstTimeRequested() && !clock->IsValid()) GameAction::OnNoInternetConnection.Invoke();
}

void GameManager::OnApplicationPause(bool paused) {
  if (!paused && _initialized) ManageNPCSave();
}

void GameManager::OnApplicationFocus(bool focused) {
  if (focused && _initialized) ManageNPCSave();
}

void GameManager::ManageNPCSave() {
  DoWithValidTime(*this, [this] { UpdateNPCSaves(); });
}

void GameManager::UpdateNPCSaves() {
  UserPreferences& prefs = Prefs();
  // The passed times follow from the saved starts, so they alone are no reason to write the
  // file; a new entry or a start set anew is.
  bool changed = false;
  if (!prefs.npcData()) {
    prefs.npcData(std::make_shared<NPCData>());
    changed = true;
  }
  NPCData& record = *prefs.npcData();
  const engine::DateTime now = GameTime();
  if (const Worlds::World* world = CurrentWorld()) {
    for (const NPC* npc : world->AllowedNPCS()) {
      if (!npc) continue;
      auto it = std::find_if(record._NPCSave.begin(), record._NPCSave.end(),
                             [&](const auto& save) { return save && save->_npcID == npc->ID; });
      if (it == record._NPCSave.end()) {
        auto save = std::make_shared<NPCSave>();
        save->NPC(npc);
        save->_Level = 1;
        save->_CountOfGeneratedValue = 0;
        save->_generateCurrency = npc->generateCurrency();
        save->_StartGenerateTime = DateTimeHelper::DateTimeToText(now);
        save->_ReadyToTake = false;
        save->_PassedTimeToGenerateCurrencyInTicks =
            npc->generateCurrency()
                ? npc->NPCLevels().GetOneCurrencyGenerateTime(1).GetWholeSeconds() * engine::TimeSpan::TicksPerSecond
                : 0;
        record._NPCSave.push_back(std::move(save));
        changed = true;
        continue;
      }
      NPCSave& save = **it;
      if (!save._generateCurrency) continue;
      // A start in the future or one that cannot be read begins the generation now.
      if (!save._StartGenerateTime.empty() && !DateTimeHelper::TryDateTimeParse(save._StartGenerateTime))
        engine::Log::Warning("The coin generation start \"" + save._StartGenerateTime + "\" of NPC " + save._npcID +
                             " is not a date the game reads; it starts now");
      const std::string savedStart = save._StartGenerateTime;
      const engine::DateTime start = StoredTime::SettleOrNow(save._StartGenerateTime, now);
      if (save._StartGenerateTime != savedStart) changed = true;
      // Whole seconds in ticks, worked out on ticks so no date range can overflow or go negative.
      const std::int64_t elapsed = std::max<std::int64_t>(0, (now - start).Ticks());
      save._PassedTimeToGenerateCurrencyInTicks =
          elapsed / engine::TimeSpan::TicksPerSecond * engine::TimeSpan::TicksPerSecond;
    }
  }
  // A change made while saving is off (the set-up before the tutorials open it, a tutorial)
  // reaches the file with the first upkeep after it opens.
  if (changed) npcUnsaved_ = true;
  if (npcUnsaved_ && prefs.canSave()) {
    prefs.SaveNPC();
    npcUnsaved_ = false;
  }
}

void GameManager::SettleWorldDates() {
  const engine::DateTime now = GameTime();
  PlayerData& player = Player();
  StoredTime::Settle(player._DateTimeValue, now);
  for (const auto& date : player._worldsDatesDatas) {
    if (!date) continue;
    StoredTime::Settle(date->StartDate, now);
    if (!date->EndDate.empty()) StoredTime::Settle(date->EndDate, now);
  }
}

void GameManager::SetDateTime() {
  Player()._DateTimeValue = DateTimeHelper::DateTimeToText(GameTime());
  Prefs().SavePlayerData();
}

bool GameManager::CanShowNewWorld() const {
  const auto& worlds = WorldsInOrder();
  const Worlds::World* current = CurrentWorld();
  const bool isLast = current && !worlds.empty() && worlds.back() == current;
  return !isLast && Player()._AllFurnituresBuild;
}

void GameManager::TryShowNewWorld() {
  if (CanShowNewWorld()) GameAction::NextWorldUnlocked.Invoke();
}

void GameManager::OnNextWorldShouldBeConfigured() {
  if (_switchingWorld) return;
  const auto& worlds = WorldsInOrder();
  if (worlds.empty()) return;
  const Worlds::World* nextWorld = worlds.front();
  auto it = std::find(worlds.begin(), worlds.end(), CurrentWorld());
  if (it != worlds.end() && std::next(it) != worlds.end()) nextWorld = *std::next(it);
  if (!nextWorld) return;
  _switchingWorld = true;
  // The switch reaches the disk whole, from the prize paid for it (this frame's saves) to the
  // sale of what the old world left in the backpack: a kill before that is a kill before it.
  auto commit = std::make_shared<SaveCommit>();
  if (auto* loading = Game::LoadingController::Instance())
    loading->ShowLoading(Game::LoadingController::LoadingType::ProgressBar);
  StartRoutine(WorldLoading(nextWorld, std::move(commit)));
}

engine::Routine GameManager::WorldLoading(const Worlds::World* nextWorld, std::shared_ptr<SaveCommit> commit) {
  // The new world's dates and NPC records are stamped with network time, never the device's.
  co_await engine::WaitUntil([] { return TimeIsValid(); });

  if (auto* loader = WorldLoader::Instance()) {
    loader->LoadWorld(nextWorld, Root());
    Bar(0.1f);
    co_await engine::WaitUntil([] {
      WorldLoader* l = WorldLoader::Instance();
      return l && l->worldLoaded();
    });
  }
  co_await engine::NextFrame();

  PlayerData& player = Player();
  Bar(0.5f);
  player._IsWorldConfigured = false;
  player._AllFurnituresBuild = false;
  SetupWorldSave(player, *nextWorld);
  Bar(0.7f);
  co_await engine::NextFrame();

  Player()._IsUIBagsConfigured = false;
  ManageNPCSave();
  if (_townManager) _townManager->CreateTownSettings();
  Bar(0.8f);
  co_await engine::NextFrame();

  Prefs().questData()->_IsWhimQuestProgressSaveConfigured = false;
  Currencies::SetStars(Player(), 0);
  GameAction::OnNewWorldSetuped.Invoke();
  CleanupAfterNewWorldsAdd();
  if (auto* quests = Quests::QuestManager::Instance()) quests->InitWorldQuests();
  Bar(0.9f);
  co_await engine::NextFrame();

  Prefs().SaveAll();
  Bar(1.0f);
  co_await engine::NextFrame();

  // The sold items leave the queue's file before the coins for them reach the player file, so no
  // restart finds an item both paid for and still waiting to be placed.
  const int coins = GetMoneyAndClearOldItemsFromQueue();
  Prefs().SaveSpawner();
  if (auto* currencies = Currencies::CurrencyManager::Instance()) currencies->AddCurrency(CurrencyType::SOFT, coins);
  if (auto* loading = Game::LoadingController::Instance()) loading->HideLoading();
  StartRoutine(ShowNewWorldItemsSoldRoutine(std::move(commit)));
  PlayWorldMusic();
  _switchingWorld = false;
}

int GameManager::GetMoneyAndClearOldItemsFromQueue() {
  const auto* root = Root();
  const auto spawner = Prefs().spawnerData();
  if (!root || !root->ItemContainer() || !spawner) return 0;
  const Worlds::World* current = CurrentWorld();
  const auto& items = root->ItemContainer()->Items;
  int sum = 0;
  auto& queue = spawner->SpawnerSavableObjects();
  std::erase_if(queue, [&](const auto& entry) {
    const Item* item = entry ? entry->Item(items) : nullptr;
    if (!item || item->Type() != ItemType::BASIC || item->AssociatedWorld() == current) return false;
    sum += root->ItemPrices() ? root->ItemPrices()->GetItemPrice(item) : 0;
    return true;
  });
  return sum;
}

engine::Routine GameManager::ShowNewWorldItemsSoldRoutine(std::shared_ptr<SaveCommit> commit) {
  co_await engine::WaitForSeconds(1.0f);
  GameAction::OnNewWorldItemsSold.Invoke();
  // The backpack's items are paid for when their popup closes (at once when they fetch no coins).
  co_await engine::WaitWhile([] {
    auto* popup = engine::FindObjectOfType<UI_WorldUnlockedItemsSold>(true);
    return popup && !popup->paid();
  });
  commit->Close();
}

void GameManager::CleanupAfterNewWorldsAdd() {
  if (!_FirstWorldFromNewUpdate || CurrentWorld() != _FirstWorldFromNewUpdate) return;
  Prefs().questData()->_canDoExtraWorldQuests = false;
  Currencies::SetStars(Player(), 0);
  if (auto* skins = AllLevelsCompletedManager::Instance()) skins->ShowSkinProgress();
}

void GameManager::TryFixWorldSave() {
  const auto* root = Root();
  if (!root || !root->WorldList() || !_FirstWorldFromNewUpdate) return;
  const auto& list = root->WorldList()->worlds();
  auto it = std::find(list.begin(), list.end(), _FirstWorldFromNewUpdate);
  if (it == list.end() || it == list.begin() || !*std::prev(it)) return;
  const Worlds::World& lastWorld = **std::prev(it);
  PlayerData& player = Player();
  auto date = std::find_if(player._worldsDatesDatas.begin(), player._worldsDatesDatas.end(),
                           [&](const auto& d) { return d && d->WorldID == lastWorld.Name; });
  if (date == player._worldsDatesDatas.end()) return;
  if (CurrentWorld() != list.front() || !(*date)->EndDate.empty()) return;
  player._worldName = lastWorld.Name;
  player._AllFurnituresBuild = true;
  DoWithValidTime(*this, [entry = *date] {
    entry->EndDate = DateTimeHelper::DateTimeToText(GameTime());
    Prefs().SaveAll();
  });
}

}  // namespace GamePlay
