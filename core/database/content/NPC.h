#pragma once
// NPC: a character that stands beside the grid and lives in a town. The database loads its identity
// and what the game room needs to keep its coin-generation record; the feature that uses the rest
// adds its fields here and reads them in Read.
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/ContentRecords.h"
#include "core/time/SerializableTimeSpan.h"
#include "engine/assets/Sprite.h"

// One row of an NPC's level table.
struct NPCLevelParameter {
  int _Level = 1;
  int _ExperienceToGet = 10;
  SerializableTimeSpan _TimeToGenerateOneCurrency;
  int _CurrencyMaxToGenerate = 10;

  NPCLevelParameter() = default;
  explicit NPCLevelParameter(int level) : _Level(level) {}

  int Level() const { return _Level; }
  const SerializableTimeSpan& TimeToGenerateOneCurrency() const { return _TimeToGenerateOneCurrency; }

  void Read(const AssetReader& in) {
    in.Read("_Level", _Level);
    in.Read("_ExperienceToGet", _ExperienceToGet);
    in.Read("_TimeToGenerateOneCurrency", _TimeToGenerateOneCurrency);
    in.Read("_CurrencyMaxToGenerate", _CurrencyMaxToGenerate);
  }
};

// The level table; rows are found by their level number, the first match winning.
struct NPCLevels {
  std::vector<NPCLevelParameter> _NPCLevelParameters;

  // The time per unit of the row for `level`; a level without a row earns nothing in no time.
  SerializableTimeSpan GetOneCurrencyGenerateTime(int level) const {
    for (const auto& row : _NPCLevelParameters)
      if (row.Level() == level) return row.TimeToGenerateOneCurrency();
    return {};
  }

  void Read(const AssetReader& in) { in.Read("_NPCLevelParameters", _NPCLevelParameters); }
};

class NPC : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(NPC)

  bool generateCurrency() const { return generateCurrency_; }
  const ::NPCLevels& NPCLevels() const { return npcLevels_; }
  // The character's picture (the quest giver, the level popup).
  const engine::SpritePtr& Icon() const { return icon_; }

  void Read(const AssetReader& in) override {
    AutomizedDataAsset::Read(in);
    in.Read("_generateCurrency", generateCurrency_);
    in.Read("_NPCLevels", npcLevels_);
    in.Read("_Icon", icon_);
  }

 private:
  bool generateCurrency_ = true;
  ::NPCLevels npcLevels_;
  engine::SpritePtr icon_;
};
