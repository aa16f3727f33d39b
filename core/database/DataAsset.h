#pragma once
// DataAsset: anything the configuration database holds. Content never changes while the game
// runs, so everyone else holds assets as `const T*`; the database owns them for the whole run.
// Every asset has a stable text ID (other assets and the save records refer to it by that) and
// a Name.
#include <string>

class AssetReader;

// Declares the kind an asset is looked up as and named as in load errors.
#define LF_DATA_ASSET_KIND(KindName)                  \
  static constexpr const char* kKind = #KindName;     \
  const char* kind() const override { return kKind; }

class DataAsset {
 public:
  virtual ~DataAsset() = default;

  std::string ID = "0";
  std::string Name = "ItemName";

  const std::string& _ID() const { return ID; }
  const std::string& _Name() const { return Name; }
  const std::string& name() const { return Name; }  // the tag of its log lines

  virtual const char* kind() const = 0;
  // Reads the asset's own fields; keys the content leaves out keep the built-in defaults.
  // References to other assets are resolved here, so every asset exists before any is read.
  virtual void Read(const AssetReader& in) {}
};
