/*
 * Runs the candy game's screen, from restoring the record to loading the next level. A level is
 * built as slots, then candies, then pumpkins, because candies look up their slot in bagSlotsDict
 * and are covered by the pumpkins. OnCandyUnlocked recounts the slots, and a full bag starts
 * FinishLevel, which opens the pass popup or moves straight on. LoadNextLevelRoutine waits for
 * candies in flight, then loads the next level or, after the last, the endless board. SaveProgress
 * rebuilds the saved board from the live objects, so it must run only while these show the state
 * to keep.
 */
#include "minigames/candy/HalloweenMinigame.h"

#include <algorithm>
#include <map>

#include "core/Logger.h"
#include "core/database/DataContainer.h"
#include "core/database/GameData.h"
#include "core/database/CheatsManager.h"
#include "core/database/content/Containers.h"
#include "core/database/content/HalloweenMiniGameSettings.h"
#include "core/database/content/NPC.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/time/TimeManager.h"
#include "engine/core/Clocks.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "engine/ui/Camera.h"
#include "minigames/candy/AnimatedCandy.h"
#include "minigames/candy/BagSlot.h"
#include "minigames/candy/CandyGame.h"
#include "minigames/candy/CandyGrid.h"
#include "minigames/candy/CandyGridItem.h"
#include "minigames/candy/ObstructorsGrid.h"
#include "minigames/candy/levelpass/BattlePassLevelUpPopup.h"
#include "minigames/candy/levelpass/UI_ShopItem_RV_Halloween_Hammer.h"
#include "progression/quests/UINPC.h"
#include "shop/AnalyticsController.h"

namespace Game::MiniGame::Halloween {

namespace {

// Ticks run at ten million to the second, so 25,000,000 ticks past the epoch give 2; the division
// drops the rest.
std::int64_t UnixSeconds(engine::DateTime time) { return (time.Ticks() - engine::kUnixEpochTicks) / 10'000'000; }

void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  // Counting upwards relies on Destroy leaving the children attached until the frame's end.
  for (int i = 0; i < parent->childCount(); ++i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

}  // namespace

// Freed candies find the screen through this pointer, to save and to pick their flight target.
void HalloweenMinigame::Awake() { Instance = this; }

HalloweenMiniGameSave& HalloweenMinigame::Record() {
  HalloweenMiniGameSave* record = CandyGame::Record();
  return record ? *record : noRecord_;
}

void HalloweenMinigame::Start() {
  _canvas = GetComponent<engine::Canvas>();
  if (_canvas) _canvas->SetWorldCamera(engine::Camera::main());
  HalloweenMiniGameSave& record = Record();

  if (auto* analytics = AnalyticsController::Instance()) {
    // Asked before the time is stamped below; otherwise a first visit would count as a repeat.
    if (record.firstPlayTime != 0)
      analytics->OnHalloweenPlayedAgain();
    else
      analytics->OnHalloweenPlayedFirst();
  }
  if (record.firstPlayTime == 0 && TimeManager::Instance) {
    // Reaches the file with the record's next write.
    TimeManager::Instance->DoWithValidTime([] {
      if (HalloweenMiniGameSave* r = CandyGame::Record(); r && TimeManager::Instance)
        r->firstPlayTime = UnixSeconds(TimeManager::Instance->GetActualTime());
    });
  }
  // Must come before the loading: a restored level with no locked slot starts FinishLevel at once,
  // and that marks a pass entry by index.
  EnsurePassEntries();

  const HalloweenMiniGameSettings* settings = CandyGame::Settings();
  const std::size_t levels = settings ? settings->normalLevels.size() : 0;
  _currentLevel = FindLevel(record.currentLevelId);
  // With 10 levels the valid indexes are 0 to 9. A cleared record is exempt, because its index has
  // moved past the last level.
  if (!record.allLevelsCleared && (record.currentLevelIndex < 0 || static_cast<std::size_t>(record.currentLevelIndex) >= levels)) {
    // A damaged index would name no level and no pass entry: the saved level's place stands in.
    int place = 0;
    if (settings && _currentLevel) {
      auto it = std::find(settings->normalLevels.begin(), settings->normalLevels.end(), _currentLevel);
      if (it != settings->normalLevels.end()) place = static_cast<int>(it - settings->normalLevels.begin());
    }
    Logger::LogWarning(this, engine::Format("The saved level index {0} is outside the {1} levels; level {2} is played",
                                            record.currentLevelIndex, static_cast<int>(levels), place + 1));
    record.currentLevelIndex = place;
  }
  // The endless board takes precedence over a level found by id, since the last level's id stays
  // in the record after everything is cleared.
  if (record.allLevelsCleared) {
    LoadPumpkinLevel();
  } else if (!_currentLevel) {
    if (levels == 0 || !settings->normalLevels.front())
      Logger::LogError(this, "The candy game has no levels to play; add one to normalLevels in halloweenSettings.json");
    else
      LoadLevel(settings->normalLevels.front());
  } else {
    LoadLevelFromSave();
  }

  if (record.firstPlay) {
    record.firstPlay = false;  // written with the record's next write
    CreatePopup(_tutorialPopup, "the candy game's tutorial");
    paused = true;
  }
  if (settings) CandyGame::PlaySound(settings->halloweenBGM);
  if (_rvHammerGet) {
    _rvHammerGet->Setup(settings ? settings->rewardedMoreHammers : nullptr);
    // Taken off again in OnDestroy, so that the hammer offer does not call a screen that is gone.
    _rvHammerGet->onBuy.Add(this, &HalloweenMinigame::OnRVHammerBought);
  }
}

void HalloweenMinigame::OnDestroy() {
  // A newer screen may have entered itself here already, and its pointer must survive this one's
  // end.
  if (Instance.get() == this) Instance = nullptr;
  if (_applicationIsQuitting) return;
  if (_rvHammerGet) _rvHammerGet->onBuy.Remove(this, &HalloweenMinigame::OnRVHammerBought);
  // Back to the music of the world in play.
  const GameData* data = GameData::Instance();
  const DataContainer* tuning = data && data->DatabaseReferences ? data->DatabaseReferences->DataContainer() : nullptr;
  auto* prefs = UserPreferences::Instance();
  const auto* world = prefs && prefs->playerData() ? prefs->playerData()->CurrentWorld() : nullptr;
  if (!tuning || !world) return;
  for (const auto& entry : tuning->worldsMusics())
    if (entry.World == world) {
      CandyGame::PlaySound(entry.AudioType);
      return;
    }
}

void HalloweenMinigame::OnApplicationFocus(bool focused) {
  // An app sent to the background can be ended without further notice, so the progress is written
  // as soon as the focus goes.
  if (!focused) SaveProgress();
}

const HalloweenLevel* HalloweenMinigame::FindLevel(const std::string& id) {
  const HalloweenLevelContainer* levels = CandyGame::Levels();
  // An empty id means that no level was saved; the null result makes Start fall back to the first
  // level.
  if (!levels || id.empty()) return nullptr;
  for (const HalloweenLevel* level : levels->Items)
    if (level && level->ID == id) return level;
  return nullptr;
}

void HalloweenMinigame::EnsurePassEntries() {
  const BattlePassLevelContainer* pass = CandyGame::Pass();
  HalloweenMiniGameSave* record = CandyGame::Record();
  if (!pass || !record) return;
  auto& entries = record->battlePassProgress;
  // Entries are only ever appended here, which keeps the completed marks already earned. With 8
  // entries and 10 pass levels, entries 8 and 9 are added; with 10 entries nothing is written.
  if (entries.size() >= pass->Items.size()) return;
  // Entry i belongs to pass level i; a pass that grew since the first opening gets entries
  // for its new levels.
  for (std::size_t i = entries.size(); i < pass->Items.size(); ++i) {
    auto entry = std::make_shared<HalloweenMiniGameSave::BattlePassSavedLevel>();
    // A missing pass level still gets an entry with an empty id, so that the later entries keep
    // their index.
    entry->id = pass->Items[i] ? pass->Items[i]->ID : "";
    entries.push_back(entry);
  }
  CandyGame::SaveRecord();
}

BagSlot* HalloweenMinigame::CreateSlot(const HalloweenLevel::BagSlot& data) {
  if (_candySlotTemplate.empty() || !engine::Engine::Current().templates.Has(_candySlotTemplate)) return nullptr;
  engine::GameObject* go = engine::Instantiate(_candySlotTemplate, nullptr);
  auto* slot = go ? go->GetComponent<BagSlot>() : nullptr;
  if (!slot) {
    if (go) engine::Object::Destroy(go);
    return nullptr;
  }
  go->SetName(engine::Format("SLOT {0}", data.order));
  if (candySlotsContainer) go->transform()->SetParent(candySlotsContainer.get(), false);
  slot->SetSlotData(data);
  // The order is the key by which candies name their slot, so it must be unique within a level; a
  // repeated one would replace the earlier slot here.
  bagSlotsDict[data.order] = slot;
  return slot;
}

void HalloweenMinigame::OrderSlots() {
  // Run after all slots are created, as a place among the siblings has its full meaning only once
  // they are all there.
  for (auto& [order, slot] : bagSlotsDict)
    if (slot) slot->transform()->SetSiblingIndex(order);
}

void HalloweenMinigame::PlaceCandies(const HalloweenLevel& level, const std::vector<std::string>* onlyThese) {
  CandyGrid* grid = _candyGrid.get();
  if (!grid || _candyTemplate.empty() || !engine::Engine::Current().templates.Has(_candyTemplate)) return;
  // A restore brings back as many candies of a kind as the record lists, and none whose slot is
  // already filled.
  std::map<std::string, int> left;
  if (onlyThese)
    for (const std::string& id : *onlyThese) ++left[id];
  for (const HalloweenLevel::CandyOnGrid& entry : level.items) {
    if (!entry.itemData) continue;
    auto slot = bagSlotsDict.find(entry.slotIndex);
    if (slot == bagSlotsDict.end() || !slot->second) {
      Logger::LogWarning(this, engine::Format("The candy {0} of {1} names bag slot {2}, which the level lacks; it is left out",
                                              entry.itemData->ID, level.ID, entry.slotIndex));
      continue;
    }
    if (onlyThese) {
      // Tested before the count is touched, so a collected candy does not use up the place of one
      // still on the board. If a level has three candies of a kind and the first is collected, the
      // record lists two: the first entry is skipped here and the other two are placed.
      if (slot->second->candyInSlot) continue;
      int& count = left[entry.itemData->ID];
      if (count <= 0) continue;
      --count;
    }
    if (!grid->IsInsideBoard(entry.tilePosition.x, entry.tilePosition.y)) {
      Logger::LogWarning(this, engine::Format("The candy {0} of {1} lies outside its {2} x {3} board; it is left out",
                                              entry.itemData->ID, level.ID, level.gridSize.x, level.gridSize.y));
      continue;
    }
    engine::GameObject* go = engine::Instantiate(_candyTemplate, nullptr);
    auto* candy = go ? go->GetComponent<CandyGridItem>() : nullptr;
    if (!candy) {
      if (go) engine::Object::Destroy(go);
      // A template without the component would fail for the remaining entries as well, so the
      // placing ends here.
      return;
    }
    // The order of these calls matters: SetItemData needs the grid's tile size, and PlaceItem
    // centres the candy by the size that SetItemData gives it.
    candy->Initialize(grid);
    candy->SetItemData(entry.itemData);
    // The slot's full data replaces the copy in which SetItemData filled in only the pictures. The
    // slot is linked after that call too, because SetItemData would otherwise pass the incomplete
    // copy on to it.
    candy->bagSlotData = slot->second->slotData;
    candy->bagSlot = slot->second;
    candy->position = entry.tilePosition;
    grid->PlaceItem(candy, entry.tilePosition);
  }
}

void HalloweenMinigame::ClearBoard() {
  if (candySlotsContainer) DestroyChildren(candySlotsContainer.get());
  if (_candyGrid) _candyGrid->Clear();
  if (_pumpkinGrid) _pumpkinGrid->Clear();
  // An entry left behind would lose its slot and count as unfilled, and OnCandyUnlocked would
  // never see a full bag again.
  bagSlotsDict.clear();
}

void HalloweenMinigame::LoadLevel(const HalloweenLevel* level) {
  if (!level) return;
  ClearBoard();
  _currentLevel = level;
  if (_candyGrid) _candyGrid->InitGrid(level->gridSize.x, level->gridSize.y);
  for (const HalloweenLevel::BagSlot& data : level->bagSlots)
    if (BagSlot* slot = CreateSlot(data); slot && slot->_rectTransform) slot->_rectTransform->SetSizeDelta(data.imageSize);
  OrderSlots();
  PlaceCandies(*level, nullptr);
  if (_pumpkinGrid) _pumpkinGrid->Recreate();
  // Saved before SetupUI, which counts the record's slots; until this call they are still those of
  // the previous level.
  SaveProgress();
  SetupUI();
  StartRoutine(SetupNPC(level->npcToShow));
}

void HalloweenMinigame::LoadLevelFromSave() {
  HalloweenMiniGameSave& record = Record();
  const bool anyLocked = std::any_of(record.savedCandySlots.begin(), record.savedCandySlots.end(),
                                     [](const auto& slot) { return slot && !slot->unlocked; });
  // No locked slot means the level was completed but the next one was not loaded, so the finish is
  // taken up again without building the board. An empty list counts as well, and that is what
  // SaveProgress writes while the bag is unbuilt.
  if (!anyLocked) {
    StartRoutine(FinishLevel());
    return;
  }
  // Not null here, as Start takes this path only when the saved level was found.
  const HalloweenLevel& level = *_currentLevel;
  if (_candyGrid) _candyGrid->InitGrid(level.gridSize.x, level.gridSize.y);
  bagSlotsDict.clear();
  for (const HalloweenLevel::BagSlot& data : level.bagSlots) {
    BagSlot* slot = CreateSlot(data);
    if (!slot) continue;
    bool filled = false;
    // The order doubles as the index into the saved list, so 6 saved slots cover the orders 0 to
    // 5.
    if (data.order >= 0 && static_cast<std::size_t>(data.order) < record.savedCandySlots.size() &&
        record.savedCandySlots[static_cast<std::size_t>(data.order)])
      filled = record.savedCandySlots[static_cast<std::size_t>(data.order)]->unlocked;
    else
      Logger::LogWarning(this, engine::Format("The record has no state for bag slot {0} of {1}; it starts empty", data.order,
                                              level.ID));
    slot->SetCandyState(filled);
  }
  OrderSlots();
  // Comes after the slots have their state, which PlaceCandies uses to leave out the collected
  // candies.
  PlaceCandies(level, &record.itemsOnGrid);
  if (_pumpkinGrid) {
    // Copied before InitGrid, which works out the board's extent from the tile size.
    if (_candyGrid) _pumpkinGrid->tileSize = _candyGrid->tileSize;
    _pumpkinGrid->InitGrid(level.gridSize.x, level.gridSize.y);
    for (const Vector2Int& at : record.pumpkinPositions) _pumpkinGrid->PlaceObstructor(at.x, at.y);
    if (_candyGrid) _candyGrid->SetupObstructors(_pumpkinGrid.get());
  }
  SetupUI();
  StartRoutine(SetupNPC(record.allLevelsCleared ? RandomMainCharacter() : level.npcToShow));
}

void HalloweenMinigame::LoadPumpkinLevel() {
  ClearBoard();
  if (_candyGrid) _candyGrid->InitGrid(kEndlessSize, kEndlessSize);
  HalloweenMiniGameSave& record = Record();
  if (_pumpkinGrid) {
    if (_candyGrid) _pumpkinGrid->tileSize = _candyGrid->tileSize;
    _pumpkinGrid->InitGrid(kEndlessSize, kEndlessSize);
    // An empty list asks for a new board, which is saved at once; otherwise the pumpkins return to
    // their saved tiles. LoadNextLevelRoutine empties the list to get the first case.
    if (record.pumpkinPositions.empty()) {
      _pumpkinGrid->Recreate();
      SaveProgress();
    } else {
      for (const Vector2Int& at : record.pumpkinPositions) _pumpkinGrid->PlaceObstructor(at.x, at.y);
    }
  }
  SetupUI();
  StartRoutine(SetupNPC(RandomMainCharacter()));
}

const NPC* HalloweenMinigame::RandomMainCharacter() const {
  const bool zaphel = engine::Engine::Current().random.Range(0, 2) == 1;
  const Quests::UINPC* figure = zaphel ? zaphelNPC.get() : mirelNPC.get();
  return figure ? figure->NPC() : nullptr;
}

void HalloweenMinigame::ShowHammers() {
  if (_hammerCountText) _hammerCountText->SetText(engine::Format("{0}", Record().halloweenCurrencyCount));
}

void HalloweenMinigame::RefreshProgress(int filled, int total) {
  // A level without slots shows an empty bar instead of dividing by zero; 3 of 4 gives 0.75 and
  // the text "3/4".
  if (_progressBar) _progressBar->SetFillAmount(total > 0 ? static_cast<float>(filled) / static_cast<float>(total) : 0.0f);
  const std::string text = engine::Format("{0}/{1}", filled, total);
  if (_progressShadowText) _progressShadowText->SetText(text);
  if (_progressColorText) _progressColorText->SetText(text);
}

void HalloweenMinigame::SetupUI() {
  HalloweenMiniGameSave& record = Record();
  const bool endless = record.allLevelsCleared;
  auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
  };
  show(_infinitePumpkin, endless);
  show(_levelTextInf, endless);
  show(_infiniteCandies, endless);
  show(_hammerCountInf, endless);
  if (_hammerCountText) _hammerCountText->gameObject()->SetActive(!endless);
  const std::string word = Localization::GetTranslation(_levelLocalizedString);
  // The endless board has no slots to count, so it shows a full bar and a caption, and the early
  // return skips the counting and the hammer number.
  if (endless) {
    if (_levelText) _levelText->SetText(word);
    if (_progressBar) _progressBar->SetFillAmount(1);
    const std::string caption = Localization::GetTranslation(_infProgressLocalizedString);
    if (_progressShadowText) _progressShadowText->SetText(caption);
    if (_progressColorText) _progressColorText->SetText(caption);
    return;
  }
  if (_levelText) _levelText->SetText(word + engine::Format(" {0}", record.currentLevelIndex + 1));
  // Counted from the record and not from the live slots, so the record must match the level by the
  // time this runs.
  currentLevelProgress = static_cast<int>(std::count_if(record.savedCandySlots.begin(), record.savedCandySlots.end(),
                                                        [](const auto& slot) { return slot && slot->unlocked; }));
  currentLevelTarget = static_cast<int>(record.savedCandySlots.size());
  RefreshProgress(currentLevelProgress, currentLevelTarget);
  ShowHammers();
}

engine::Routine HalloweenMinigame::SetupNPC(const NPC* npc) {
  if (!npc) co_return;
  Quests::UINPC* show = nullptr;
  Quests::UINPC* hide = nullptr;
  // A figure that is already the current one matches neither branch, so it is not hidden and shown
  // again.
  if (mirelNPC && npc == mirelNPC->NPC() && _currentNPC.get() != mirelNPC.get()) {
    show = mirelNPC.get();
    hide = zaphelNPC.get();
  } else if (zaphelNPC && npc == zaphelNPC->NPC() && _currentNPC.get() != zaphelNPC.get()) {
    show = zaphelNPC.get();
    hide = mirelNPC.get();
  }
  if (!show) co_return;
  // Held as a Ref because the figure may be destroyed during the wait; it is tested again before
  // it is shown.
  engine::Ref<Quests::UINPC> shown = show;
  float wait = 0;
  if (hide) {
    hide->Hide(false);
    wait = hide->GetHideDuration();
  }
  co_await engine::WaitForSeconds(wait);
  if (!shown) co_return;
  shown->Show();
  _currentNPC = shown;
}

void HalloweenMinigame::OnCandyUnlocked() {
  if (Quests::UINPC* npc = _currentNPC.get()) {
    npc->PlayAnimation("happy", true);
    npc->PlayStarsParticle();
  }
  CandyGame::PlaySound(_HappySound);
  int filled = 0;
  bool all = true;
  // A slot counts as filled from the moment its candy is freed, before the candy lands. With all 4
  // slots marked and one candy still flying, the display reads 4/4 but the finish has to wait,
  // hence the check of animatingCandies below.
  for (const auto& [order, slot] : bagSlotsDict) {
    const bool in = slot && slot->candyInSlot;
    filled += in ? 1 : 0;
    all = all && in;
  }
  RefreshProgress(filled, static_cast<int>(Record().savedCandySlots.size()));
  currentLevelProgress = filled;
  // Candies whose objects are gone leave empty references behind, which would otherwise keep the
  // list from becoming empty.
  animatingCandies.erase(std::remove(animatingCandies.begin(), animatingCandies.end(), nullptr), animatingCandies.end());
  if (all && animatingCandies.empty()) StartRoutine(FinishLevel());
}

void HalloweenMinigame::OnHammerUsed() {
  if (pumpkinMode || Debugging::CheatsManager::halloweenDoesNotUseCurrency()) return;
  HalloweenMiniGameSave& record = Record();
  // The count stops at 0. The new number is only in memory until the record's next write.
  if (record.halloweenCurrencyCount > 0) record.halloweenCurrencyCount -= 1;
  ShowHammers();
}

void HalloweenMinigame::OnRVHammerBought() {
  HalloweenMiniGameSave& record = Record();
  record.halloweenCurrencyCount += 1;
  ShowHammers();
  // Written at once: a won hammer must not wait for the next candy.
  SaveProgress();
}

engine::Routine HalloweenMinigame::FinishLevel() {
  // Lets only one finish run at a time. The flag stays set while the popup is open and is cleared
  // by LoadNextLevelRoutine, or below when another level has been loaded meanwhile.
  if (finishing_) co_return;
  finishing_ = true;
  HalloweenMiniGameSave& record = Record();
  // Kept as a plain number, since the record's own index may have moved on by the end of the wait.
  const int i = record.currentLevelIndex;
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnHalloweenLevel(i + 1);
  if (_pumpkinGrid) _pumpkinGrid->DestroyRemainingObstructors();
  co_await engine::WaitForSeconds(_levelUpPopupDelay);
  // A next level loaded meanwhile (asked for while this one finished) ends this finish.
  if (Record().currentLevelIndex != i) {
    finishing_ = false;
    co_return;
  }
  const BattlePassLevelContainer* pass = CandyGame::Pass();
  const int passLevels = pass ? static_cast<int>(pass->Items.size()) : 0;
  // There may be more levels than pass levels: with 5 pass levels, finishing index 5 goes on to
  // the next level without a popup.
  if (i < 0 || i >= passLevels) {
    co_await LoadNextLevelRoutine();
    co_return;
  }
  HalloweenMiniGameSave& now = Record();
  if (static_cast<std::size_t>(i) < now.battlePassProgress.size() && now.battlePassProgress[static_cast<std::size_t>(i)])
    now.battlePassProgress[static_cast<std::size_t>(i)]->completed = true;  // written with the next write
  else
    Logger::LogWarning(this, engine::Format("The record has no pass entry {0}; the level's pass level stays open", i));
  // This path ends with the popup and loads nothing itself; moving on is left to a call of
  // StartLoadNextLevel.
  if (engine::GameObject* popup = CreatePopup(_battlePassLevelUpPopup, "the level-up popup"))
    if (auto* levelUp = popup->GetComponent<BattlePass::BattlePassLevelUpPopup>())
      levelUp->SetLevelData(pass->Items[static_cast<std::size_t>(i)]);
}

void HalloweenMinigame::StartLoadNextLevel() {
  // Each run raises the level index by one, so a second request during a load would skip a level.
  if (loadingNextLevel_) return;
  StartRoutine(LoadNextLevelRoutine());
}

engine::Routine HalloweenMinigame::LoadNextLevelRoutine() {
  if (loadingNextLevel_) co_return;
  loadingNextLevel_ = true;
  // Checks once per frame until no candy is in flight, because loading clears away the slots that
  // the flying candies are heading for.
  while (true) {
    animatingCandies.erase(std::remove(animatingCandies.begin(), animatingCandies.end(), nullptr),
                           animatingCandies.end());
    if (animatingCandies.empty()) break;
    co_await engine::NextFrame();
  }
  HalloweenMiniGameSave& record = Record();
  // Raised only after the wait. A FinishLevel still in its delay notices the change and gives up.
  record.currentLevelIndex += 1;
  const HalloweenMiniGameSettings* settings = CandyGame::Settings();
  const int levels = settings ? static_cast<int>(settings->normalLevels.size()) : 0;
  // Both flags are cleared before the load, so that the new level can be finished and left in its
  // turn.
  finishing_ = false;
  loadingNextLevel_ = false;
  if (record.currentLevelIndex >= 0 && record.currentLevelIndex < levels) {
    LoadLevel(settings->normalLevels[static_cast<std::size_t>(record.currentLevelIndex)]);
    co_return;
  }
  // Reached when the index has passed the last level, for example 10 with 10 levels. The flag must
  // be set before LoadPumpkinLevel, as SaveProgress and SetupUI read it, and the positions are
  // emptied so that a fresh board is made instead of the last level's leftovers.
  record.allLevelsCleared = true;
  record.pumpkinPositions.clear();
  if (GameData* data = GameData::Instance()) data->RecreateExtraItemDrops();
  LoadPumpkinLevel();
}

void HalloweenMinigame::SaveProgress() {
  HalloweenMiniGameSave* record = CandyGame::Record();
  if (!record) return;
  if (!record->allLevelsCleared && _currentLevel) record->currentLevelId = _currentLevel->ID;
  // LoadLevelFromSave uses a slot's order as its place in this list, so a level's orders need to
  // run 0, 1, 2 and so on without a gap.
  record->savedCandySlots.clear();
  for (const auto& [order, slot] : bagSlotsDict) {
    if (!slot) continue;
    auto saved = std::make_shared<HalloweenMiniGameSave::SavedSlot>();
    saved->order = slot->slotData.order;
    saved->unlocked = slot->candyInSlot;
    record->savedCandySlots.push_back(saved);
  }
  // Only the ids are kept, not the tiles; PlaceCandies finds the tiles again by matching ids and
  // filled slots against the level.
  record->itemsOnGrid.clear();
  if (_candyGrid)
    for (const CandyGridItem* candy : _candyGrid->Candies())
      if (candy->itemData) record->itemsOnGrid.push_back(candy->itemData->ID);
  record->pumpkinPositions.clear();
  if (ObstructorsGrid* pumpkins = _pumpkinGrid.get())
    for (int x = 0; x < pumpkins->gridTileSize.x; ++x)
      for (int y = 0; y < pumpkins->gridTileSize.y; ++y)
        if (GridItem* pumpkin = pumpkins->GetItem(x, y)) record->pumpkinPositions.push_back(pumpkin->position);
  CandyGame::SaveRecord();
}

void HalloweenMinigame::CloseMinigame() {
  // Written while the slots and grids are still there to be read.
  SaveProgress();
  engine::Object::Destroy(gameObject());
}

engine::GameObject* HalloweenMinigame::CreatePopup(const std::string& key, const char* what) {
  // A missing template is logged and gives null, which callers must expect.
  if (key.empty() || !engine::Engine::Current().templates.Has(key)) {
    Logger::LogError(this, std::string("Cannot open ") + what + ": no template is registered under \"" + key + "\"");
    return nullptr;
  }
  engine::Transform* parent = popupParent ? popupParent.get() : transform();
  return engine::Instantiate(key, parent);
}

void HalloweenMinigame::OpenBattlePass() {
  // Pauses only when the popup was created, so a missing template does not leave the game halted
  // with nothing on screen.
  if (CreatePopup(_battlePassPanel, "the level pass")) paused = true;
}

void HalloweenMinigame::OpenTutorial() {
  if (CreatePopup(_tutorialPopup, "the candy game's tutorial")) paused = true;
}

void HalloweenMinigame::PlayButtonSound() { CandyGame::PlaySound(AudioType::Wszytkie_przyciski); }

}  // namespace Game::MiniGame::Halloween
