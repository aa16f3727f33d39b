#pragma once
// Game::MiniGame::Halloween::BattlePass::BattlePassLevelRewards: what a row of the pass list and
// the level-up popup share - one pass level's two rewards, the basic one claimed with a tap once
// the level is completed, the premium one for a watched rewarded ad, each once. A claim is
// written at once, after its reward has been granted.
#include "core/save/records/HalloweenMiniGameSave.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BattlePassLevel;

namespace Rewards {
class Reward;
}

namespace Game::MiniGame::Halloween::BattlePass {

class UI_ShopItemBPRewardClaim;

class BattlePassLevelRewards : public engine::Component {
 public:
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::Image> _basicRewardImage;
  engine::Ref<engine::Text> _basicRewardText;
  engine::Ref<engine::Button> _basicClaimButton;
  engine::Ref<engine::GameObject> _basicClaimedText, _basicClaimedOverlay;
  engine::Ref<engine::Image> _premiumRewardImage;
  engine::Ref<engine::Text> _premiumRewardText;
  engine::Ref<UI_ShopItemBPRewardClaim> _premiumClaimButton;
  engine::Ref<engine::GameObject> _premiumClaimedText, _premiumClaimedOverlay;
  const BattlePassLevel* _levelData = nullptr;

  // Shows the level's rewards and what of them is claimed.
  virtual void SetLevelData(const BattlePassLevel* level);
  void OnNormalClaimButtonClicked();
  void RewardedAdWatched();
  void OnDestroy() override;

  // The level's place in the pass (-1 when it is not in it) and its record entry (none when the
  // record lacks it).
  int LevelIndex() const;
  HalloweenMiniGameSave::BattlePassSavedLevel* Entry() const;
  // What a pass reward pays: items, chests (their item), currency, a skin; other kinds nothing.
  static void GiveReward(const Rewards::Reward& reward);

 protected:
  virtual void OnBasicClaimed() {}
  virtual void OnPremiumClaimed() {}

 private:
  static void ShowAmount(const engine::Ref<engine::Text>& text, const Rewards::Reward& reward);
  static void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
  }
  // Writes the claim: the whole board when the candy screen is open, else the record.
  static void SaveClaim();
  bool subscribed_ = false;
};

}  // namespace Game::MiniGame::Halloween::BattlePass
