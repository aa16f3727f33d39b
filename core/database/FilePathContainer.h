#pragma once
// FilePathContainer: where the source of a generated enumeration lies, for the authoring tools.
#include <string>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"

class FilePathContainer : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(FilePathContainer)

  const std::string& enumFilePath() const { return enumFilePath_; }
  const std::string& enumFileName() const { return enumFileName_; }

  void Read(const AssetReader& in) override {
    in.Read("_enumFilePath", enumFilePath_);
    in.Read("_enumFileName", enumFileName_);
  }

 private:
  std::string enumFilePath_;
  std::string enumFileName_;
};
