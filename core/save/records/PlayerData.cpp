#include "core/save/records/PlayerData.h"

#include <algorithm>

#include "core/GameAction.h"
#include "core/save/records/RecordFileWriter.h"

std::shared_ptr<PlayerData> PlayerData::CreateNew() {
  return std::make_shared<PlayerData>();
}

void PlayerData::TryShowRateUsPanel(int questCountAfterCollectionTutorial, int questCountBetweenRateUsPanelShow) {
  if (_rateUsPanelGameRated) return;
  const int done = _questDoneCount;
  // The repeats count from a fixed 5, whatever the first prompt's tuning says; an interval of 0
  // repeats nothing (and must not divide).
  const bool repeat = questCountBetweenRateUsPanelShow == 0 ? done == 5
                                                            : (done - 5) % questCountBetweenRateUsPanelShow == 0;
  if (done == questCountAfterCollectionTutorial || repeat) GameAction::OnRateUsShown.Invoke();
}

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
