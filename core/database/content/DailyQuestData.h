#pragma once
// Quests::DailyQuestData: one daily quest of the design - what it counts, how far, what it pays
// and whether it belongs to every day's set. The daily-quest file names it by its ID.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "core/save/records/Reward.h"

namespace Quests {

// What a daily quest counts. The first six are the classic kinds; the board's own taps, hand-ins
// and purchases follow them, so the numbers content and saves use never move.
enum class DailyQuestType : std::int32_t {
  LOGIN = 0,             // starts done in the set of every day it belongs to
  GET_CURRENCY = 1,      // each gain of the quest's currency, by its amount
  COMPLETE_DAILIES = 2,  // each claimed daily quest
  MINIGAME_PLAYS = 3,    // each finished balloon-game run
  MERGE_AMOUNT = 4,      // each merge on the world grid
  WATCH_AD = 5,          // each rewarded ad watched from the quest's own row
  BAG_TAPS = 6,          // each item a tapped bag drops
  QUEST_HAND_INS = 7,    // each hand-in at a character's wish
  SHOP_PURCHASES = 8,    // each shop purchase
};

}  // namespace Quests

template <>
struct EnumNames<Quests::DailyQuestType> {
  static const std::vector<std::pair<Quests::DailyQuestType, const char*>>& List() {
    using T = Quests::DailyQuestType;
    static const std::vector<std::pair<T, const char*>> names = {
        {T::LOGIN, "LOGIN"},
        {T::GET_CURRENCY, "GET_CURRENCY"},
        {T::COMPLETE_DAILIES, "COMPLETE_DAILIES"},
        {T::MINIGAME_PLAYS, "MINIGAME_PLAYS"},
        {T::MERGE_AMOUNT, "MERGE_AMOUNT"},
        {T::WATCH_AD, "WATCH_AD"},
        {T::BAG_TAPS, "BAG_TAPS"},
        {T::QUEST_HAND_INS, "QUEST_HAND_INS"},
        {T::SHOP_PURCHASES, "SHOP_PURCHASES"},
    };
    return names;
  }
};

namespace Quests {

class DailyQuestData : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(DailyQuestData)

  struct Params {
    Params() = default;
    // Mirrors the owning quest's type, as the editor keeps it.
    explicit Params(const DailyQuestData& owner) : type(owner.type) {}

    int targetCount = 1;
    ::CurrencyType currencyType = ::CurrencyType::SOFT;  // GET_CURRENCY only
    DailyQuestType type = DailyQuestType::LOGIN;

    template <class V>
    void Fields(V& v) {
      v("targetCount", targetCount);
      v("currencyType", currencyType);
      v("type", type);
    }
  };

  DailyQuestType type = DailyQuestType::LOGIN;
  // Localisation key of the row's text; "{0}" in it is the target count.
  std::string description;
  Params questParameters;
  // Only a CURRENCY reward pays.
  Rewards::Reward reward;
  bool AlwaysAvailable = false;

  // An editing aid: the parameters' mirror follows the quest's type.
  void UpdateQuestParams() { questParameters.type = type; }

  void Read(const AssetReader& in) override;
};

}  // namespace Quests
