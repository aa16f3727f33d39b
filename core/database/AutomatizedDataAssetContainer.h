#pragma once
// AutomatizedDataAssetContainer<T>: a data asset listing every content asset of one kind. In
// content/database/ a container is one file whose "Items" array holds the assets themselves, in
// the order the game sees them.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"

class AutomatizedDataAssetContainerBase : public DataAsset {
 public:
  // Creates the listed assets before any asset is read, so references between them resolve.
  virtual void DeclareItems(AssetDeclarer& declarer) = 0;
};

template <class T>
class AutomatizedDataAssetContainer : public AutomatizedDataAssetContainerBase {
 public:
  using Element = T;
  // The folder of the content assets in the authoring project.
  static constexpr const char* Path = "Assets/_Game/Settings/GameData";

  std::vector<const T*> Items;

  const std::vector<const T*>& _Items() const { return Items; }
  std::vector<const T*>& _Items() { return Items; }
  virtual std::string PrefixPath() const { return ""; }

  void DeclareItems(AssetDeclarer& declarer) override { Items = declarer.DeclareList<T>("Items"); }
};
