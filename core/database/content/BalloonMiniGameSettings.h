#pragma once
// BalloonMiniGameSettings: what the designers set for the balloon-catching game - the catches
// each level asks for, what its three stars and its endless levels pay, the price tiers of a
// start and of a restart with the shop items behind them, its sounds, how fast and how often
// things fall and how often they are bombs, and how the character moves and reaches. The game's
// levels themselves come from the current world's basic item chains.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/AudioType.h"
#include "core/database/CurrencyType.h"
#include "core/database/DataAsset.h"
#include "core/database/GameEnums.h"
#include "core/database/content/ShopItem.h"

class BalloonMiniGameSettings : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(BalloonMiniGameSettings)

  // One currency payment.
  struct RewardData {
    CurrencyType type = CurrencyType::SOFT;
    int amount = 0;
    void Read(const AssetReader& in) {
      in.Read("type", type);
      in.Read("amount", amount);
    }
  };
  // Everything one star pays, in order.
  struct RewardDatas {
    std::vector<RewardData> rewardData;
    void Read(const AssetReader& in) { in.Read("rewardData", rewardData); }
  };
  // The levels after the last normal one: their goals grow by a step, their pay alternates.
  struct EndlessModeData {
    RewardData rewardHard{CurrencyType::HARD, 0};
    RewardData rewardSoft{CurrencyType::SOFT, 0};
    int incrementItemsPerLevel = 0;
    int baseItemsToCollect = 1;
    void Read(const AssetReader& in) {
      in.Read("rewardHard", rewardHard);
      in.Read("rewardSoft", rewardSoft);
      in.Read("incrementItemsPerLevel", incrementItemsPerLevel);
      in.Read("baseItemsToCollect", baseItemsToCollect);
    }
  };
  // A price tier: from this many earlier starts (or restarts) on, the free or gem button buys
  // `item`.
  struct HardCurrencyCostData {
    int minPanelShows = 0;
    const ShopItem* item = nullptr;
    void Read(const AssetReader& in) {
      in.Read("minPanelShows", minPanelShows);
      in.Read("item", item);
    }
  };
  // The tiers of one popup's buttons and the item its ad button buys.
  struct ShopButtonsData {
    std::vector<HardCurrencyCostData> hardCurrencyCosts;
    const ShopItem* adShopItem = nullptr;
    void Read(const AssetReader& in) {
      in.Read("hardCurrencyCosts", hardCurrencyCosts);
      in.Read("adShopItem", adShopItem);
    }
  };
  struct AudioData {
    AudioType collectItem = AudioType::Dzwiek_shiny;
    AudioType nextLevel = AudioType::Event_Level_Up;
    AudioType collectStar = AudioType::Wbicie_levela;
    AudioType lostLife = AudioType::Znikniecie_duplikatu;
    AudioType bombCrash = AudioType::Wybuch_bomby;
    AudioType music = AudioType::Muzyka_balon_event;
    void Read(const AssetReader& in) {
      in.Read("collectItem", collectItem);
      in.Read("nextLevel", nextLevel);
      in.Read("collectStar", collectStar);
      in.Read("lostLife", lostLife);
      in.Read("bombCrash", bombCrash);
      in.Read("music", music);
    }
  };
  // How things fall, by normal level index (speeds and bomb chances repeat their last entry).
  struct FallingData {
    std::vector<float> speeds;            // 100 x speed canvas units a second
    std::vector<float> timesToNextSpawn;  // seconds; one for every normal level
    float endlessModeSpeed = 4;           // canvas units a frame
    float endlessModeTimeToNextSpawn = 1;
    float EndlessBombChance = 10;  // a bomb when the chance beats a draw of 1 to 98
    std::vector<float> BombChances;
    void Read(const AssetReader& in) {
      in.Read("speeds", speeds);
      in.Read("timesToNextSpawn", timesToNextSpawn);
      in.Read("endlessModeSpeed", endlessModeSpeed);
      in.Read("endlessModeTimeToNextSpawn", endlessModeTimeToNextSpawn);
      in.Read("EndlessBombChance", EndlessBombChance);
      in.Read("BombChances", BombChances);
    }
  };
  struct CharacterData {
    float moveDuration = 0.18f;   // seconds of a lane change
    float distaceToCatch = 150;   // canvas units from the catch point
    void Read(const AssetReader& in) {
      in.Read("moveDuration", moveDuration);
      in.Read("distaceToCatch", distaceToCatch);
    }
  };

  std::vector<int> itemsToCollectOnLevel;  // the goal of each normal level
  std::vector<RewardDatas> rewardToAddByStar;
  EndlessModeData endlessModeData;
  ShopButtonsData startGameButtonsData;
  ShopButtonsData lifesButtonsData;
  AudioData audioData;
  FallingData falling;
  CharacterData character;

  void Read(const AssetReader& in) override {
    in.Read("itemsToCollectOnLevel", itemsToCollectOnLevel);
    in.Read("rewardToAddByStar", rewardToAddByStar);
    in.Read("endlessModeData", endlessModeData);
    in.Read("startGameButtonsData", startGameButtonsData);
    in.Read("lifesButtonsData", lifesButtonsData);
    in.Read("audioData", audioData);
    in.Read("falling", falling);
    in.Read("character", character);
  }
};
