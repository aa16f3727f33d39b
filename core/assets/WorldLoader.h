#pragma once
// WorldLoader: knows what one world needs (the merge screen's background, the town interface,
// the furniture set, the grid's picture and the icons of every item the world can show), asks
// the asset loader for it and keeps each asset where the game reads it.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/assets/IAssetCaller.h"
#include "core/database/DatabaseReferences.h"
#include "engine/assets/Asset.h"

struct LoadedSprite {
  std::string itemID;
  engine::SpritePtr sprite;  // empty until the icon has loaded
};

struct LoadedAsset {
  std::shared_ptr<engine::Asset> asset;
  std::string assetId;
};

class WorldLoader : public Singleton<WorldLoader>, public IAssetCaller {
 public:
  // Asset ids of the world's own objects; any other id is an item's ID and names its icon.
  static constexpr const char* kMergingBackgroundId = "0";
  static constexpr const char* kTownUIId = "1";
  static constexpr const char* kTownFurnishingId = "2";
  static constexpr const char* kGridBackgroundId = "3";

  std::shared_ptr<engine::TemplateAsset> loadedTownUI;
  std::shared_ptr<engine::TemplateAsset> loadedMergingBackground;
  const WorldTownFurnishing* worldTownFurnishing = nullptr;
  engine::SpritePtr worldGridBackgroundSprite;
  std::vector<LoadedSprite> _loadedWorldSprites;
  std::vector<LoadedAsset> loadedAssets;
  const GameWindow::DatabaseReferences* _databaseReferences = nullptr;
  float loadTime = 0;

  void Awake() override;
  void OnDestroy() override;

  // Drops the previous world's assets and asks for this world's.
  void LoadWorld(const Worlds::World* world, const GameWindow::DatabaseReferences* root);
  // The three world objects and every requested icon are in.
  bool worldLoaded() const;
  // The icon of an item of the current world (empty while it loads), or none.
  engine::SpritePtr GetLoadedSprite(const std::string& itemID) const;

  void GetLoadedAsset(std::shared_ptr<engine::Asset> asset, const std::string& assetId) override;

 private:
  void RequestIcon(const Item* item);
};
