#pragma once
// MiniGameSettings: the mini-game events, one group each - which mini-game, whether it runs,
// whether its start is announced with a popup, the designers' start time (compared only with the
// start last announced, never with the clock) and the popup's template. The list's order
// matters: the hub walks it in order.
#include <cstdint>
#include <string>
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "core/database/EnumNames.h"

namespace Game::MiniGame {

enum class MiniGameType : int { BALLOON = 0, HALLOWEEN = 1 };

}  // namespace Game::MiniGame

template <>
struct EnumNames<Game::MiniGame::MiniGameType> {
  static const std::vector<std::pair<Game::MiniGame::MiniGameType, const char*>>& List() {
    using Game::MiniGame::MiniGameType;
    static const std::vector<std::pair<MiniGameType, const char*>> names = {
        {MiniGameType::BALLOON, "BALLOON"}, {MiniGameType::HALLOWEEN, "HALLOWEEN"}};
    return names;
  }
};

class MiniGameSettings : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(MiniGameSettings)

  struct SettingsGroup {
    Game::MiniGame::MiniGameType miniGameType = Game::MiniGame::MiniGameType::BALLOON;
    bool active = true;
    bool promo = false;
    std::int64_t startTime = 0;
    std::string popupTemplate;  // template key; empty: none

    void Read(const AssetReader& in) {
      in.Read("miniGameType", miniGameType);
      in.Read("active", active);
      in.Read("promo", promo);
      in.Read("startTime", startTime);
      in.Read("popupTemplate", popupTemplate);
    }
  };

  std::vector<SettingsGroup> settings;

  void Read(const AssetReader& in) override { in.Read("settings", settings); }
};
