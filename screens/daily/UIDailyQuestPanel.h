#pragma once
// Quests::UIDailyQuestPanel: one row of the daily window - the quest's text, its progress as a
// count and a gauge, its reward, and the way to claim it: the claim button, or for a watch-ad
// quest the watch-ad button, or the tick once it is claimed.
#include <memory>

#include "core/save/records/DailyQuestSaveData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ui/UIButton.h"
#include "shop/daily/ui/UI_ShopItemDailyQuestClaim.h"

namespace Quests {

class UIDailyQuestPanel : public engine::Component {
 public:
  // Set by the builder.
  engine::Ref<engine::Text> _rewardAmountText;
  engine::Ref<engine::Image> _rewardImage;
  engine::Ref<engine::Text> _progressText;
  engine::Ref<engine::Image> _progressGauge;
  engine::Ref<engine::Text> _descriptionText;
  engine::Ref<engine::GameObject> _rewardGroup;
  engine::Ref<engine::GameObject> _claimedIcon;
  engine::Ref<::UI::UIButton> _claimButton;
  engine::Ref<Quests::UI::UI_ShopItemDailyQuestClaim> _adButton;
  engine::Ref<engine::GameObject> _coinsClaimedParticles;
  engine::Ref<engine::GameObject> _energyClaimedParticles;
  engine::Ref<engine::GameObject> _diamondsClaimedParticles;

  const std::shared_ptr<DailyQuest>& QuestData() const { return _quest; }
  // The claim button can be pressed.
  bool completed() const { return _completed; }

  void SetDailyQuest(std::shared_ptr<DailyQuest> quest);
  void RefreshPanel();
  // The claim button: a login is done by being here.
  void CompleteButtonClicked();
  // The watch-ad button's purchase was announced: one more ad watched.
  void RewardedAdWatched();
  void OnDestroy() override;

 private:
  void CompleteDaily();

  std::shared_ptr<DailyQuest> _quest;
  bool _completed = false;
  engine::EventToken adToken_ = 0;
};

// Plays the claim effect of a currency: coins, energy or gems (stars have none).
void PlayClaimEffect(CurrencyType currency, engine::GameObject* coins, engine::GameObject* energy,
                     engine::GameObject* diamonds);

}  // namespace Quests
