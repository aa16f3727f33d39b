/*
 * Supplies the table that pairs each listed reward kind with its content name. Code that reads a
 * RewardType must include it first, since a specialization has to be declared before its first
 * use.
 */
#pragma once
// Content writes a reward's kind by name ("CURRENCY") or number; saves keep the number.
#include "core/database/EnumNames.h"
#include "core/save/records/Reward.h"

template <>
struct EnumNames<Rewards::RewardType> {
  static const std::vector<std::pair<Rewards::RewardType, const char*>>& List() {
    using Rewards::RewardType;
    static const std::vector<std::pair<RewardType, const char*>> names = {
        {RewardType::ITEM, "ITEM"},           {RewardType::EXPERIENCE, "EXPERIENCE"},
        {RewardType::CURRENCY, "CURRENCY"},   {RewardType::CHEST, "CHEST"},
        {RewardType::MAX_ENERGY, "MAX_ENERGY"}, {RewardType::MINIGAME, "MINIGAME"},
        {RewardType::SKIN, "SKIN"},           {RewardType::HALLOWEEN_MINIGAME, "HALLOWEEN_MINIGAME"},
    };
    return names;
  }
};
