#pragma once
// NPC: a character of the game - the face the quests and indicators show, whether it is one of
// the two main characters, and what it earns in the town with the level table that sets how fast.
#include <utility>
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/ContentRecords.h"
#include "core/database/content/Currency.h"
#include "core/database/content/NPCType.h"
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
  int ExperienceToGet() const { return _ExperienceToGet; }
  const SerializableTimeSpan& TimeToGenerateOneCurrency() const { return _TimeToGenerateOneCurrency; }
  int CurrencyMaxToGenerate() const { return _CurrencyMaxToGenerate; }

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

  // The row for `level`, or none.
  const NPCLevelParameter* Row(int level) const {
    for (const auto& row : _NPCLevelParameters)
      if (row.Level() == level) return &row;
    return nullptr;
  }
  // The time per unit at `level`; a level without a row earns nothing in no time.
  SerializableTimeSpan GetOneCurrencyGenerateTime(int level) const {
    const NPCLevelParameter* row = Row(level);
    return row ? row->TimeToGenerateOneCurrency() : SerializableTimeSpan{};
  }
  // The units of one full bubble at `level`; 0 for a level without a row, so nothing is paid
  // for a bubble that could never fill.
  int GetCurrencyMaxToGenerateCount(int level) const {
    const NPCLevelParameter* row = Row(level);
    return row ? row->CurrencyMaxToGenerate() : 0;
  }
  // (true, seconds to fill one bubble) at `level`, or (false, -1) without a row.
  std::pair<bool, double> GetWholeSecondsOnGeneratingCurrencyOnChoosenLevel(int level) const {
    const NPCLevelParameter* row = Row(level);
    if (!row) return {false, -1.0};
    return {true, static_cast<double>(row->TimeToGenerateOneCurrency().GetWholeSeconds()) *
                      static_cast<double>(row->CurrencyMaxToGenerate())};
  }
  // The level reached with `experience` and what is left over past that level's threshold:
  // the first row whose threshold is at least the experience. (0, experience) past the table.
  std::pair<int, int> GetLevelByGivenExperience(int experience) const {
    for (const auto& row : _NPCLevelParameters)
      if (row.ExperienceToGet() >= experience) return {row.Level(), experience - row.ExperienceToGet()};
    return {0, experience};
  }
  // The threshold of the row before `row` in the table; 0 for the first row.
  int GetPreviousExperience(const NPCLevelParameter& row) const {
    for (std::size_t i = 1; i < _NPCLevelParameters.size(); ++i)
      if (&_NPCLevelParameters[i] == &row) return _NPCLevelParameters[i - 1].ExperienceToGet();
    return 0;
  }

  // Authoring: a new row one level past the last, its threshold one past the last row's.
  void AddRow() {
    NPCLevelParameter row(static_cast<int>(_NPCLevelParameters.size()) + 1);
    row._CurrencyMaxToGenerate = 10;
    row._ExperienceToGet = _NPCLevelParameters.empty() ? 0 : _NPCLevelParameters.back().ExperienceToGet() + 1;
    _NPCLevelParameters.push_back(row);
  }
  // Authoring: takes the row at `index` away and numbers the rest 1, 2, 3 ... in order.
  void RemoveRow(std::size_t index) {
    if (index >= _NPCLevelParameters.size()) return;
    _NPCLevelParameters.erase(_NPCLevelParameters.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t i = 0; i < _NPCLevelParameters.size(); ++i) _NPCLevelParameters[i]._Level = static_cast<int>(i) + 1;
  }

  void Read(const AssetReader& in) { in.Read("_NPCLevelParameters", _NPCLevelParameters); }
};

class NPC : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(NPC)

  // The character's face (the quest giver, the indicators, the level popup).
  const engine::SpritePtr& Icon() const { return icon_; }
  void Icon(engine::SpritePtr icon) { icon_ = std::move(icon); }
  ::NPCType Type() const { return type_; }
  bool generateCurrency() const { return generateCurrency_; }
  // What the character earns in the town; its type is what a full bubble pays.
  const ::Currency* CurrencyGenerating() const { return currencyGenerating_; }
  // The type a full bubble pays: the generated currency's, coins when none is set.
  ::CurrencyType GeneratedCurrencyType() const { return currencyGenerating_ ? currencyGenerating_->Type : ::CurrencyType::SOFT; }
  const ::NPCLevels& NPCLevels() const { return npcLevels_; }

  void Read(const AssetReader& in) override {
    AutomizedDataAsset::Read(in);
    in.Read("_Icon", icon_);
    in.Read("_Type", type_);
    in.Read("_generateCurrency", generateCurrency_);
    in.Read("_CurrencyGenerating", currencyGenerating_);
    in.Read("_NPCLevels", npcLevels_);
  }

 private:
  engine::SpritePtr icon_;
  ::NPCType type_ = ::NPCType::SIDE;
  bool generateCurrency_ = true;
  const ::Currency* currencyGenerating_ = nullptr;
  ::NPCLevels npcLevels_;
};
