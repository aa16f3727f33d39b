#pragma once
// Worlds::WorldList: a second list of worlds, kept for repairing saves of older versions.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "core/database/content/World.h"

namespace Worlds {

class WorldList : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(WorldList)

  const std::vector<const World*>& worlds() const { return worlds_; }

  void Read(const AssetReader& in) override { in.Read("_worlds", worlds_); }

 private:
  std::vector<const World*> worlds_;
};

}  // namespace Worlds
