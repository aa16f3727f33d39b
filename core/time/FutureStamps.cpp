#include "core/time/FutureStamps.h"

#include <optional>

#include "core/save/SaveData.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/StoredTime.h"

namespace {

// A stamp less than this ahead is within what two time sources the clock takes as agreeing may
// differ by (a restart on another source, a few seconds apart): it is not a clock that ran ahead,
// and rewriting the records for it would change them by the clock alone. Reading it still
// bounds it by now.
const engine::TimeSpan kSourcesSpread = engine::TimeSpan::FromMinutes(1);

bool Ahead(engine::DateTime stamp, engine::DateTime now) { return stamp > now && stamp - now > kSourcesSpread; }

// Each settles one stored form of a stamp; true when it changed.
bool Text(std::string& text, engine::DateTime now) {
  if (text.empty()) return false;
  const std::optional<engine::DateTime> stamp = DateTimeHelper::TryDateTimeParse(text);
  if (!stamp || !Ahead(*stamp, now)) return false;
  text = DateTimeHelper::DateTimeToText(now);
  return true;
}

bool Ticks(std::int64_t& ticks, engine::DateTime now) {
  if (ticks <= 0 || !Ahead(engine::DateTime::FromTicksClamped(ticks, engine::DateTimeKind::Utc), now)) return false;
  const std::int64_t before = ticks;
  StoredTime::SettleTicks(ticks, now);
  return ticks != before;
}

bool FileTime(std::int64_t& fileTime, engine::DateTime now) {
  if (fileTime <= 0 || !Ahead(StoredTime::FromFileTime(fileTime), now)) return false;
  const std::int64_t before = fileTime;
  StoredTime::SettleFileTime(fileTime, now);
  return fileTime != before;
}

template <class Grid>
bool Rows(const std::shared_ptr<Grid>& grid, engine::DateTime now) {
  bool changed = false;
  if (!grid) return false;
  for (const auto& row : grid->_GridTilesForSave) {
    if (!row) continue;
    changed |= FileTime(row->_DateOfCreation, now);
    changed |= Text(row->_WandCooldownStartedTime, now);
    changed |= Ticks(row->_Bomb_CooldownStartedTimeTicks, now);
  }
  return changed;
}

}  // namespace

std::vector<SaveFileId> FutureStamps::Settle(SaveData& data, engine::DateTime now) {
  std::vector<SaveFileId> changed;
  if (auto player = data.playerData()) {
    bool c = Text(player->_DateTimeValue, now);
    c |= Text(player->_EnergyTime, now);
    for (const auto& world : player->_worldsDatesDatas) {
      if (!world) continue;
      c |= Text(world->StartDate, now);
      c |= Text(world->EndDate, now);
    }
    if (player->_UIBagSaved)
      for (const auto& slot : player->_UIBagSaved->_UIItemBagSlots)
        if (slot) c |= Text(slot->_CooldownStartTime, now);
    if (c) changed.push_back(SaveFileId::PlayerData);
  }
  if (auto grids = data.gridsData()) {
    bool c = Rows(grids->_WorldGridTileSave, now);
    c |= Rows(grids->_BackpackGridTileSave, now);
    if (grids->_WorldGridTileSave) c |= Ticks(grids->_WorldGridTileSave->Bomb_DateOfLastSpawnTicks, now);
    if (c) changed.push_back(SaveFileId::GridsData);
  }
  if (auto npcs = data.npcData()) {
    bool c = false;
    for (const auto& npc : npcs->_NPCSave)
      if (npc) c |= Text(npc->_StartGenerateTime, now);
    if (c) changed.push_back(SaveFileId::NPC);
  }
  if (auto wheel = data.wheelOfFortuneSaveData())
    if (Ticks(wheel->LastAutoRefreshTimeTicks, now)) changed.push_back(SaveFileId::WheelOfFortuneData);
  return changed;
}
