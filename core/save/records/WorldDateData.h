#pragma once
// When the player started and finished one world, kept in the player record.
#include <string>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/FindById.h"

struct WorldDateData {
  std::string WorldID;    // the world's Name
  std::string StartDate;  // date text
  std::string EndDate;    // date text

  WorldDateData() = default;
  WorldDateData(std::string worldId, std::string startDate)
      : WorldID(std::move(worldId)), StartDate(std::move(startDate)) {}

  // The first world (of the worlds container, or of `worlds`) whose Name is WorldID, or nullptr.
  const Worlds::World* World() const { return FindByName(ContentAssetsOf<Worlds::World>(), WorldID); }
  template <AssetList WorldList>
  auto World(const WorldList& worlds) const {
    return FindByName(worlds, WorldID);
  }

  template <class V>
  void Fields(V& v) {
    v("WorldID", WorldID);
    v("StartDate", StartDate);
    v("EndDate", EndDate);
  }
};
