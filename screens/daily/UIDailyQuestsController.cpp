/*
 * Runs the daily window: one row per quest of the saved record, the box for the all-done reward
 * and the countdown to the next set. Open draws a new set if one is due and then builds the rows.
 * While the window is enabled, RefreshDailyUI updates the rows in place, or rebuilds them when the
 * record holds other quests than those shown. Update moves the countdown and, once it has run out,
 * asks the manager for the next set. Every path that changes the rows ends in FillAllDoneBox.
 */
#include "screens/daily/UIDailyQuestsController.h"

#include <algorithm>

#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "core/database/content/Currency.h"
#include "core/save/UserPreferences.h"
#include "core/time/TimeManager.h"
#include "core/utility/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "shop/daily/DailyQuestManager.h"

namespace Quests {

namespace {

// Gives null while the application quits, so every caller has to check the result.
DailyQuestManager* Manager() { return DailyQuestManager::applicationIsQuitting() ? nullptr : DailyQuestManager::Instance(); }

bool NetworkTimeValid() { return TimeManager::Instance && TimeManager::Instance->IsValid(); }

}  // namespace

// Listens only while enabled. A closed window misses the events, which does no harm as Open builds
// everything afresh.
void UIDailyQuestsController::OnEnable() {
  GameAction::RefreshDailyUI.Add(this, &UIDailyQuestsController::RefreshPanel);
  GameAction::DailyTaskFinished.Add(this, &UIDailyQuestsController::PlayDailyFinishedSound);
}

void UIDailyQuestsController::OnDisable() {
  GameAction::RefreshDailyUI.Remove(this, &UIDailyQuestsController::RefreshPanel);
  GameAction::DailyTaskFinished.Remove(this, &UIDailyQuestsController::PlayDailyFinishedSound);
}

void UIDailyQuestsController::Open() {
  gameObject()->SetActive(true);
  // Comes before the rows are built, so that they show the new set. Without valid network time the
  // window opens with the set already saved.
  if (NetworkTimeValid())
    if (auto* manager = Manager()) manager->GenerateDailiesIfNeeded();
  GeneratePanel();
  _onOpen.Invoke();
}

void UIDailyQuestsController::Close() {
  // A routine needs an active object to run on, so closing a hidden window does nothing and
  // announces nothing.
  if (gameObject()->activeInHierarchy()) StartRoutine(ClosingRoutine());
}

engine::Routine UIDailyQuestsController::ClosingRoutine() {
  // Listeners are told before the wait, while the window can still be seen; it is switched off
  // only afterwards.
  _onClose.Invoke();
  co_await engine::WaitForSeconds(kClosingSeconds);
  gameObject()->SetActive(false);
}

// Replaces all rows by new ones. The old rows go even when there is no manager or record, which
// leaves the list empty and the box showing zero claimed.
void UIDailyQuestsController::GeneratePanel() {
  for (const auto& row : _dailies) {
    if (!row) continue;
    // Out of the column at once; the object itself goes at the end of the frame.
    row->gameObject()->SetActive(false);
    engine::Object::Destroy(row->gameObject());
  }
  _dailies.clear();
  DailyQuestManager* manager = Manager();
  DailyQuestSaveData* record = manager ? manager->Record() : nullptr;
  int claimed = 0;
  if (record && _dailyScrollList && engine::Engine::Current().templates.Has(_questPanelTemplate)) {
    for (const auto& quest : record->questList) {
      if (!quest) continue;
      engine::GameObject* go = engine::Instantiate(_questPanelTemplate, _dailyScrollList->transform());
      auto* row = go ? go->GetComponent<UIDailyQuestPanel>() : nullptr;
      if (!row) continue;
      row->SetDailyQuest(quest);
      _dailies.emplace_back(row);
      if (quest->claimed) ++claimed;
    }
    // The scroll content is as tall as its rows.
    const float n = static_cast<float>(_dailies.size());
    engine::Vec2 size = _dailyScrollList->sizeDelta();
    // There is one gap fewer than there are rows: three rows of height 100 with a spacing of 10
    // make 320. Without the check, no rows would give minus one spacing.
    size.y = n > 0 ? n * _rowHeight + (n - 1) * _rowSpacing : 0;
    _dailyScrollList->SetSizeDelta(size);
    // Lays the new rows out now, so they are in place without waiting for a later layout pass.
    engine::LayoutGroup::ForceRebuildLayoutImmediate(*_dailyScrollList);
  }
  FillAllDoneBox(claimed);
}

// True when the rows stand for the very quest objects of the record, in the same order. Pointers
// are compared, not contents, so a new set counts as new even if it holds the same kinds of
// quests.
bool UIDailyQuestsController::ShowsCurrentSet() const {
  DailyQuestManager* manager = Manager();
  DailyQuestSaveData* record = manager ? manager->Record() : nullptr;
  // Equal sizes also keep the index below within both lists.
  if (!record || record->questList.size() != _dailies.size()) return false;
  for (std::size_t i = 0; i < _dailies.size(); ++i)
    if (!_dailies[i] || _dailies[i]->QuestData() != record->questList[i]) return false;
  return true;
}

void UIDailyQuestsController::RefreshPanel() {
  if (!gameObject()->activeSelf()) return;
  // A new set drawn while the window is open (the recheck): its rows replace the old ones, so no
  // quest of the old set can be claimed from here.
  if (!ShowsCurrentSet()) {
    GeneratePanel();
    return;
  }
  int claimed = 0;
  for (const auto& row : _dailies) {
    if (!row) continue;
    row->RefreshPanel();
    if (row->QuestData() && row->QuestData()->claimed) ++claimed;
  }
  FillAllDoneBox(claimed);
}

// Fills the box from the number of claimed quests the caller counted. The total comes from the
// settings, not from the rows: 2 claimed with a total of 4 shows 2/4 and half a bar.
void UIDailyQuestsController::FillAllDoneBox(int claimed) {
  DailyQuestManager* manager = Manager();
  DailyQuestSaveData* record = manager ? manager->Record() : nullptr;
  const DailyQuestSettings* settings = manager ? manager->Settings() : nullptr;
  const int count = settings ? settings->dailyQuestCount : 0;
  const Rewards::Reward* reward = record ? record->allCompletedReward.get() : nullptr;
  if (_allCompletedRewardAmount) _allCompletedRewardAmount->SetText(engine::Format("+{0}", reward ? reward->CurrencyValue() : 0));
  if (_allCompletedRewardIcon) _allCompletedRewardIcon->SetSprite(reward && reward->Currency() ? reward->Currency()->Icon : nullptr);
  if (_allComepletedProgressText) _allComepletedProgressText->SetText(engine::Format("{0}/{1}", claimed, count));
  // With no quests in a set the bar has nothing to fill.
  if (_allCompletedProgressBar)
    _allCompletedProgressBar->SetFillAmount(count > 0 ? static_cast<float>(claimed) / static_cast<float>(count) : 0.0f);
  // Depends on claimed quests, not finished ones: with a total of 4, a finished quest still
  // waiting for its claim leaves this at 3 and the button off.
  if (_allCompletedClaimButton) _allCompletedClaimButton->SetInteractable(claimed >= count);
  const bool taken = record && record->allCompletedRewardClaimed;
  if (_allCompletedRewardClaimed) _allCompletedRewardClaimed->SetActive(taken);
  // The tick and the reward box exclude each other, so exactly one of them is switched on.
  if (_allCompletedRewardBox) _allCompletedRewardBox->SetActive(!taken);
  ShowCountdown();
}

void UIDailyQuestsController::ShowCountdown() {
  DailyQuestManager* manager = Manager();
  if (_refreshTimeText && manager)
    _refreshTimeText->SetText(ExtensionMethods::GetFormatedTime2(static_cast<float>(manager->SecondsLeft())));
}

// Runs each frame; as long as seconds are left only the countdown text changes.
void UIDailyQuestsController::Update() {
  ShowCountdown();
  DailyQuestManager* manager = Manager();
  // Only network time draws a new set: a device clock set forward must not hand out new quests.
  if (!manager || !NetworkTimeValid() || manager->SecondsLeft() > 0) return;
  manager->GenerateDailiesIfNeeded();
  // The rows are rebuilt only when the set differs from the one shown, as this point may be
  // reached in many frames while the time stays at zero.
  if (!ShowsCurrentSet()) GeneratePanel();
}

void UIDailyQuestsController::PlayDailyFinishedSound() {
  DailyQuestManager* manager = Manager();
  // Without a manager there are no settings to take the sound from, so nothing is played.
  const DailyQuestSettings* settings = manager ? manager->Settings() : nullptr;
  if (auto* audio = AudioController::instance(); audio && settings) audio->UseSound(settings->dailyCompleteSound);
}

void UIDailyQuestsController::ClaimAllDoneRewardButtonClicked() {
  DailyQuestManager* manager = Manager();
  if (!manager) return;
  manager->ClaimAllDailiesDone();
  // The effect shows even when the claim was refused, as the button only lights up when it can.
  DailyQuestSaveData* record = manager->Record();
  const Rewards::Reward* reward = record ? record->allCompletedReward.get() : nullptr;
  // A reward without a currency has no effect to choose, so none is played.
  if (reward && reward->Currency())
    PlayClaimEffect(reward->Currency()->Type, _coinsClaimedParticles.get(), _energyClaimedParticles.get(),
                    _diamondsClaimedParticles.get());
}

}  // namespace Quests
