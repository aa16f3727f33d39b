/*
 * Finds a world's furniture entry by furnishing ID and steps from it to the following one by
 * position in Datas.
 */
#include "core/save/records/TownTasksDatas.h"

std::shared_ptr<TownTasksData> TownTasksDatas::NewEntry(const std::string& townFurnisingId) {
  auto entry = std::make_shared<TownTasksData>();
  // TownTasksData creates its _TownTaskSave by default, so it can be filled here without a null
  // check.
  entry->_TownTaskSave->_TownFurnishingID = townFurnisingId;
  return entry;
}

std::shared_ptr<TownTasksData> TownTasksDatas::GetCurrentTownTasksData(const std::string& townFurnisingId) const {
  for (const auto& entry : Datas)
    if (entry && entry->_TownTaskSave && entry->_TownTaskSave->_TownFurnishingID == townFurnisingId) return entry;
  return nullptr;
}

std::shared_ptr<TownTasksData> TownTasksDatas::GetNextTownTaskData(const std::string& townFurnisingId) const {
  auto current = GetCurrentTownTasksData(townFurnisingId);
  if (!current) return nullptr;
  // The last entry has no successor: with three entries i stops at 1, and a current entry at index
  // 2 gives null.
  for (std::size_t i = 0; i + 1 < Datas.size(); ++i)
    if (Datas[i] == current) return Datas[i + 1];
  return nullptr;
}
