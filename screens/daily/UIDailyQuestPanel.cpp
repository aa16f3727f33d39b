/*
 * Draws one daily quest and passes its claim on to the manager. The row shares the quest object
 * with whoever set it, so progress changed here is changed for them too. SetDailyQuest stores the
 * quest, draws it and, for a watch-ad quest, connects the ad button. Both ways of claiming, the
 * claim button and the last ad needed, end in CompleteDaily.
 */
#include "screens/daily/UIDailyQuestPanel.h"

#include <algorithm>

#include "core/database/content/Currency.h"
#include "core/database/CheatsManager.h"
#include "core/database/content/DailyQuestData.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/text/Format.h"
#include "shop/AnalyticsController.h"
#include "shop/daily/DailyQuestManager.h"

namespace Quests {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
  if (go) go->SetActive(show);
}

void Burst(engine::GameObject* effect) {
  if (!effect) return;
  // Activated afresh, so a second claim plays it again.
  effect->SetActive(false);
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

// Restarts the effect that belongs to the currency; an effect that was not set is skipped.
void PlayClaimEffect(CurrencyType currency, engine::GameObject* coins, engine::GameObject* energy,
                     engine::GameObject* diamonds) {
  switch (currency) {
    case CurrencyType::SOFT: Burst(coins); break;
    case CurrencyType::ENERGY: Burst(energy); break;
    case CurrencyType::HARD: Burst(diamonds); break;
    case CurrencyType::STARS: break;
  }
}

// Can be called again with another quest: the ad listener reads the quest stored at the time of
// the ad, so it need not be connected anew.
void UIDailyQuestPanel::SetDailyQuest(std::shared_ptr<DailyQuest> quest) {
  _quest = std::move(quest);
  RefreshPanel();
  if (!_quest || !_quest->data || _quest->data->type != DailyQuestType::WATCH_AD || !_adButton) return;
  const DailyQuestManager* manager = DailyQuestManager::Instance();
  const DailyQuestSettings* settings = manager ? manager->Settings() : nullptr;
  _adButton->Setup(settings ? settings->dailyClaimAdShopItem : nullptr);
  // A token other than zero means the listener is already connected; adding it twice would count
  // each ad twice.
  if (!adToken_) {
    // A weak handle rather than a bare pointer, checked when the purchase is announced, in case
    // the row is gone by then.
    engine::Ref<UIDailyQuestPanel> self = this;
    adToken_ = _adButton->onBuy.Add([self] {
      if (self) self->RewardedAdWatched();
    });
  }
}

void UIDailyQuestPanel::RefreshPanel() {
  if (!_quest) return;
  const DailyQuestData* data = _quest->data;
  const int target = DailyQuestManager::Target(*_quest);
  const Rewards::Reward* reward = data ? &data->reward : nullptr;
  if (_rewardAmountText) _rewardAmountText->SetText(engine::Format("+{0}", reward ? reward->CurrencyValue() : 0));
  if (_rewardImage) _rewardImage->SetSprite(reward && reward->Currency() ? reward->Currency()->Icon : nullptr);
  if (_progressText) _progressText->SetText(engine::Format("{0}/{1}", _quest->progress, target));
  // The gauge takes a fraction: progress 2 of 5 fills 0.4 of it. A target of 0 leaves it empty
  // instead of dividing by zero.
  if (_progressGauge)
    _progressGauge->SetFillAmount(target > 0 ? static_cast<float>(_quest->progress) / static_cast<float>(target) : 0.0f);
  if (_descriptionText && data)
    _descriptionText->SetText(engine::Format(Localization::GetTranslation(data->description), target));

  engine::GameObject* claim = _claimButton ? _claimButton->gameObject() : nullptr;
  engine::GameObject* ad = _adButton ? _adButton->gameObject() : nullptr;
  // A claimed quest shows only the tick in place of its reward and buttons, whatever its type, so
  // this comes before the choice by type.
  if (_quest->claimed) {
    if (claim) claim->SetActive(false);
    if (ad) ad->SetActive(false);
    Show(_rewardGroup, false);
    Show(_claimedIcon, true);
    return;
  }
  const DailyQuestType type = data ? data->type : DailyQuestType::LOGIN;
  // An ad quest has no claim button: watching the last ad claims it.
  if (type == DailyQuestType::WATCH_AD) {
    if (claim) claim->SetActive(false);
    if (ad) ad->SetActive(true);
  } else if (type == DailyQuestType::LOGIN) {
    // Being here is the login: the row may always be claimed.
    _completed = true;
  } else {
    if (claim) claim->SetActive(true);
    if (ad) ad->SetActive(false);
    _completed = DailyQuestManager::IsFinished(*_quest);
  }
  // Has to follow the choice by type, which would otherwise overwrite the cheat's value.
  if (Game::Debugging::CheatsManager::fastDailies()) _completed = true;
  if (_claimButton) _claimButton->SetInteractable(_completed);
}

void UIDailyQuestPanel::CompleteButtonClicked() {
  if (!_quest) return;
  // A login quest has no steps to count, so its progress is filled up here, before the manager
  // gets it to complete.
  if (_quest->data && _quest->data->type == DailyQuestType::LOGIN) _quest->progress = DailyQuestManager::Target(*_quest);
  CompleteDaily();
}

void UIDailyQuestPanel::CompleteDaily() {
  if (!_quest) return;
  if (auto* manager = DailyQuestManager::Instance()) manager->CompleteDailyQuest(*_quest);
  // The effect shows even for a claim the manager refused.
  const Rewards::Reward* reward = _quest->data ? &_quest->data->reward : nullptr;
  if (reward && reward->Currency())
    PlayClaimEffect(reward->Currency()->Type, _coinsClaimedParticles.get(), _energyClaimedParticles.get(),
                    _diamondsClaimedParticles.get());
}

// Counts one ad towards the quest. With a target of 3 the first two ads are saved and shown as 1/3
// and 2/3, and the third claims the quest without another press.
void UIDailyQuestPanel::RewardedAdWatched() {
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnDailyRVWatched();
  if (!_quest) return;
  const int target = DailyQuestManager::Target(*_quest);
  // A further announcement after the target is reached neither counts nor claims again.
  if (_quest->progress >= target) return;
  _quest->progress += 1;
  if (_quest->progress >= target) {
    _quest->progress = target;
    CompleteDaily();
    return;
  }
  // One ad short of the target: kept and shown at once, so a restart does not lose it.
  if (auto* prefs = UserPreferences::Instance()) prefs->SaveDailyQuests();
  RefreshPanel();
}

void UIDailyQuestPanel::OnDestroy() {
  // The ad button holds the listener, so it is taken off when the row goes; zeroing the token
  // marks it as disconnected.
  if (adToken_ && _adButton) _adButton->onBuy.Remove(adToken_);
  adToken_ = 0;
}

}  // namespace Quests
