#pragma once
// EditorReferences: the containers the authoring tools work on. Not part of the game's content.
#include "core/database/DataAsset.h"
#include "core/database/FilePathContainer.h"
#include "core/database/content/Containers.h"

class EditorReferences : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(EditorReferences)

  const TownFurnishingObjectContainer* townFurnishingObjectContainer = nullptr;
  const WorldTownFurnishingsContainer* worldTownFurnishingsContainer = nullptr;
  const ItemCategoryContainer* itemCategoryContainer = nullptr;
  const ItemContainer* itemContainer = nullptr;
  const FilePathContainer* audioTypeFilePath = nullptr;
  const FilePathContainer* soundTypeFilePath = nullptr;
  const FilePathContainer* tutorialTypeFilePath = nullptr;
};
