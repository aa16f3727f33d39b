/*
 * Carries out the player record's first-time set-ups and the rate-us check. Steps that need a date
 * go through WhenTimeIsValid, so their effect may come after the call has returned; currency and
 * backpack set-up act at once. Each set-up changes the records in memory, raises its configured
 * flag and then requests the file writes. World and duplicate steps given no grids record look up
 * the held one when they run, not when they are requested.
 */
#include "core/save/records/PlayerData.h"

#include <algorithm>
#include <functional>

#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/RecordFileWriter.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/core/Log.h"

namespace {

// Dated steps run on network time only. The clock lives from the first scene on; without one
// nothing could ever become valid, so the step is dropped and the developer told.
void WhenTimeIsValid(std::function<void()> step) {
  if (TimeManager* clock = TimeManager::Instance.get()) {
    clock->DoWithValidTime(std::move(step));
    return;
  }
  engine::Log::Warning("[PlayerData] There is no TimeManager in the scene, so a dated change of the player record was not made.");
}

// Does not check for a clock, so call it only inside a step passed to WhenTimeIsValid.
engine::DateTime Now() { return TimeManager::Instance->GetActualTime(); }

}  // namespace

std::shared_ptr<GridsSave> HeldGridsSave() {
  if (UserPreferences::applicationIsQuitting()) return nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  return prefs ? prefs->gridsSave() : nullptr;
}

std::shared_ptr<PlayerData> PlayerData::CreateNew() {
  auto player = std::make_shared<PlayerData>();
  std::weak_ptr<PlayerData> weak = player;
  // The weak pointer lets a record dropped before the time is valid be freed; its stamp is then
  // skipped.
  WhenTimeIsValid([weak] {
    if (auto p = weak.lock()) p->_EnergyTime = DateTimeHelper::DateTimeToText(Now());
  });
  return player;
}

void PlayerData::questDoneCount(int value) {
  _questDoneCount = value;
  TryShowRateUsPanel();
}

void PlayerData::TryShowRateUsPanel() {
  const DataContainer& tuning = LoadedTuning();
  TryShowRateUsPanel(tuning.questCountAfterCollectionTutorial, tuning.questCountBetweenRateUsPanelShow);
}

void PlayerData::TryShowRateUsPanel(int questCountAfterCollectionTutorial, int questCountBetweenRateUsPanelShow) {
  if (_rateUsPanelGameRated) return;
  const int done = _questDoneCount;
  // The repeats count from a fixed 5, whatever the first prompt's tuning says; an interval of 0
  // repeats nothing (and must not divide).
  const bool repeat = questCountBetweenRateUsPanelShow == 0 ? done == 5
                                                            : (done - 5) % questCountBetweenRateUsPanelShow == 0;
  // An interval of 10 repeats at 5, 15, 25 and so on; a count that is also the first prompt still
  // raises the event once.
  if (done == questCountAfterCollectionTutorial || repeat) GameAction::OnRateUsShown.Invoke();
}

void PlayerData::FirstSetupCurrency(const DataContainer& dataContainer) {
  FirstSetupCurrency(dataContainer.SoftCurrency_StartCount(), dataContainer.HardCurrency_StartCount(),
                     dataContainer.Energy_Max());
}

// Appends without testing _IsCurrencyFirstSetup, so the caller must; a second call would list each
// currency twice.
void PlayerData::FirstSetupCurrency(int softStart, int hardStart, int energyMax) {
  _Currency.push_back(std::make_shared<CurrencySave>(CurrencyType::SOFT, softStart));
  _Currency.push_back(std::make_shared<CurrencySave>(CurrencyType::HARD, hardStart));
  _Currency.push_back(std::make_shared<CurrencySave>(CurrencyType::ENERGY, energyMax));
  _Currency.push_back(std::make_shared<CurrencySave>(CurrencyType::STARS, 0));
  _IsCurrencyFirstSetup = true;
  RecordFileWriter::Save(SaveFileId::PlayerData);
}

void PlayerData::SetupBackpackSave(std::shared_ptr<BackpackGridTileSave> save, GridsSave& grids) {
  if (_IsBackpackConfigured) return;
  auto& rows = save->_GridTilesForSave;
  // Rows at (2,0), (0,1), (1,0) become (1,0), (2,0), (0,1), so the loop below marks the locked row
  // with the lowest y, then the lowest x.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (a->_Index.y != b->_Index.y) return a->_Index.y < b->_Index.y;
    return a->_Index.x < b->_Index.x;
  });
  for (const auto& row : rows) {
    if (row->_State != Grids::BackpackGridTileState::LOCKED) continue;
    row->_IsNextToUnlock = true;
    save->_NextTileToUnlockIndex = row->_Index;
    break;
  }
  _IsBackpackConfigured = true;
  grids._BackpackGridTileSave = std::move(save);
  RecordFileWriter::Save(SaveFileId::GridsData);
  RecordFileWriter::Save(SaveFileId::PlayerData);
}

void PlayerData::SetupWorldSave(const std::string& worldName, std::shared_ptr<WorldGridTileSave> save,
                                std::shared_ptr<GridsSave> grids) {
  // Needs a record owned by a shared_ptr; the captured pointer keeps it alive until the step runs.
  auto self = shared_from_this();
  WhenTimeIsValid([self, worldName, save, grids] {
    // Tested inside the step, since several requests can wait for the time: the first to finish
    // wins.
    if (self->_IsWorldConfigured) return;
    auto target = grids ? grids : HeldGridsSave();
    // Leaves before any field changes, so the set-up can be requested again.
    if (!target) return;
    self->_worldName = worldName;
    self->_IsWorldConfigured = true;
    // A world played before keeps its first start date.
    const bool listed = std::any_of(self->_worldsDatesDatas.begin(), self->_worldsDatesDatas.end(),
                                    [&](const auto& d) { return d && d->WorldID == worldName; });
    if (!listed)
      self->_worldsDatesDatas.push_back(std::make_shared<WorldDateData>(worldName, DateTimeHelper::DateTimeToText(Now())));
    target->_WorldGridTileSave = save;
    RecordFileWriter::Save(SaveFileId::GridsData);
    RecordFileWriter::Save(SaveFileId::PlayerData);
  });
}

void PlayerData::OnShouldSaveDuplicate(Vector2Int index, std::shared_ptr<GridsSave> grids) {
  WhenTimeIsValid([index, grids] {
    auto target = grids ? grids : HeldGridsSave();
    if (!target || !target->_WorldGridTileSave) return;
    // The row is looked up when the step runs, so an index that has no row by then is ignored.
    auto row = target->_WorldGridTileSave->FindRow(index);
    if (!row) return;
    row->_IsDuplicate = true;
    row->_DateOfCreation = Now().ToFileTimeUtc();
  });
}
