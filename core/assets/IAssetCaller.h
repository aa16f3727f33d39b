#pragma once
// Whoever asks the asset loader for an asset gets it back here, with the id it asked under.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

class IAssetCaller {
 public:
  virtual ~IAssetCaller() = default;
  virtual void GetLoadedAsset(std::shared_ptr<engine::Asset> asset, const std::string& assetId) = 0;
};
