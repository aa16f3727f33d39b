/*
 * Shows a quest record in the bubble that fits it and turns a press of the give button into a
 * hand-in. SetupItemsOnCorrectBubble picks the bubble and stores it with the record; refreshing,
 * hiding and handing in all work on that stored pair. For a hand-in, QuestManager decides whether
 * the record is accepted and returns the items to take. Those items fly to the character and are
 * destroyed as they land, while the quest giver, the player's counters and the grid are told
 * straight away.
 */
#include "progression/quests/WhimSpeechBubble.h"

#include <algorithm>

#include "board/BoardLinks.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/items/ItemMover.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/UI_Actions.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/QuestProgress.h"
#include "engine/core/GameObject.h"
#include "progression/currencies/UICurrency.h"
#include "progression/quests/QuestLinks.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/UIQuestGivingInMergingMenu.h"
#include "progression/quests/WhimReadiness.h"

namespace Quests {

namespace {

// Debug switch that keeps the give button on even for a quest that is not ready. Missing game data
// at any step counts as off.
bool FastQuests() {
  const GameData* data = GameData::Instance();
  const auto* debug = data && data->DatabaseReferences ? data->DatabaseReferences->DebuggingContainer() : nullptr;
  return debug && debug->FastQuests();
}

}  // namespace

// The two item bubbles start hidden with their buttons off. The build-city bubble is left out
// because it has no item slots that could report a completed part.
void WhimSpeechBubble::Start() {
  for (Bubble* bubble : {SingleBubble.get(), DoubleBubble.get()}) {
    if (!bubble) continue;
    bubble->SetVisibile(false, true, false);
    bubble->OnShouldTurnGiveButton(false, true);
    bubble->OnPartTaskCompleted.Add(this, &WhimSpeechBubble::QuestPartCompleted);
  }
  CurrentBubble = nullptr;
}

// Mirrors the subscriptions made in Start, so the bubbles do not call into a destroyed component.
void WhimSpeechBubble::OnDestroy() {
  for (Bubble* bubble : {SingleBubble.get(), DoubleBubble.get()})
    if (bubble) bubble->OnPartTaskCompleted.Remove(this, &WhimSpeechBubble::QuestPartCompleted);
}

void WhimSpeechBubble::QuestPartCompleted() {
  if (_UIQuestGivingMerginMenu) _UIQuestGivingMerginMenu->OnQuestPartCompleted();
}

void WhimSpeechBubble::SetupItemsOnCorrectBubble(const std::shared_ptr<WhimQuestProgress>& record, bool ready, bool show) {
  if (!record) return;
  if (record == _PrioritzedWhimQuestProgress && CurrentBubble) {
    CurrentBubble->SetupItems(record->WhimProgression);
  } else {
    _PrioritzedWhimQuestProgress = record;
    // The choice goes by the number of item types, not of pieces. Two types take the double bubble
    // and one the single; 0 or 3 end in the error below, with the current bubble left as it was.
    Bubble* chosen = record->WhimCount() == 2 ? DoubleBubble.get() : record->WhimCount() == 1 ? SingleBubble.get() : nullptr;
    if (!chosen) {
      Logger::LogError(this, "No bubble that can handle quest item type count different than 1 or 2");
      ChangeGiveButtonState(ready, false);
      return;
    }
    // Only a different bubble is hidden, so one that is reused for the next quest is not faded out
    // first.
    if (CurrentBubble && CurrentBubble.get() != chosen) CurrentBubble->SetVisibile(false, false, false);
    CurrentBubble = chosen;
    chosen->SetupItems(record->WhimProgression);
    if (show) chosen->SetVisibile(true, false, true);
  }
  ChangeGiveButtonState(ready, false);
}

// Both arguments are ignored: the slots are refreshed from the stored record, so passing a new
// record here does not switch the bubble.
void WhimSpeechBubble::CheckStateOfItems(const std::shared_ptr<WhimQuestProgress>&, bool) {
  if (CurrentBubble && _PrioritzedWhimQuestProgress) CurrentBubble->SetupItems(_PrioritzedWhimQuestProgress->WhimProgression);
}

void WhimSpeechBubble::ShowHideCurrentBubble(bool value) {
  if (CurrentBubble) CurrentBubble->SetVisibile(value, false, false);
}

void WhimSpeechBubble::ShowBuildCityBubble() {
  if (!_BubbleBuildCity) return;
  // The earlier bubble has to be hidden before this call, as the quest giver does, because
  // replacing `CurrentBubble` drops the means of hiding it. From here on ShowHideCurrentBubble
  // acts on the build-city bubble.
  CurrentBubble = _BubbleBuildCity.get();
  _BubbleBuildCity->gameObject()->SetActive(true);
  _BubbleBuildCity->SetVisibile(true, false, true);
  _BubbleBuildCity->OnShouldTurnGiveButton(true, false);
}

void WhimSpeechBubble::ChangeGiveButtonState(bool state, bool immediately) {
  if (CurrentBubble) CurrentBubble->OnShouldTurnGiveButton(state || FastQuests(), immediately);
}

engine::RectTransform* WhimSpeechBubble::StarsCounter() {
  // The search runs only while no counter is stored. If none is found the result is null and the
  // next call searches again.
  if (!uiStarsCounter)
    for (auto* counter : engine::FindObjectsOfType<Currencies::UI::UICurrency>())
      if (counter->Type() == CurrencyType::STARS) {
        uiStarsCounter = counter->GetComponent<engine::RectTransform>();
        break;
      }
  return uiStarsCounter.get();
}

void WhimSpeechBubble::OnGiveButtonClicked() {
  QuestManager* quests = QuestManager::Instance();
  if (!quests || !_PrioritzedWhimQuestProgress || !CurrentBubble) return;
  // The local copy keeps the record alive to the end of the method, whatever the calls below do to
  // the member.
  const std::shared_ptr<WhimQuestProgress> record = _PrioritzedWhimQuestProgress;
  const ::Quest* quest = QuestOf(*record);
  auto* giveRect = CurrentBubble->GiveButton() ? CurrentBubble->GiveButton()->GetComponent<engine::RectTransform>() : nullptr;
  auto [handedIn, items] = quests->OnUserClickedGiveButtonOnWhimSpeech(record, giveRect, StarsCounter());
  if (!handedIn) return;
  GameAction::QuestItemsGiving.Invoke();
  engine::Ref<WhimSpeechBubble> self(this);
  for (ItemManager* item : items) {
    _ItemsCommingToCompletion.emplace_back(item);
    GameAction::QuestItemGived.Invoke(item);
    // Only a world grid tile has its pick flag cleared; an item attached to another kind of tile,
    // or to none, skips this step.
    if (auto* tile = dynamic_cast<Grids::WorldTileManager*>(item->AttachedTile())) tile->SetReadyToPick(false);
    item->SetDestroyed();
    if (auto* mover = ItemMover::Instance())
      mover->MoveItem(item, NPC_SlotToMoveItems.get(), kFlyingSortingLayer, kFlyingSortingOrder, [self](ItemManager* arrived) {
        if (self) self->OnItemMoveCompleted(arrived);
      });
  }
  ChangeGiveButtonState(false, false);
  if (_UIQuestGivingMerginMenu) _UIQuestGivingMerginMenu->OnQuestCompleted();
  if (auto player = UserPreferences::Instance()->playerData()) {
    // Finished quests are counted only once the collection tutorial has been shown, whereas the
    // click count below rises with each accepted hand-in.
    if (player->_collectionTutorialShown) player->questDoneCount(player->questDoneCount() + 1);
    ++player->_giveClickCount;
  }
  if (auto* grid = BoardLinks::Current().worldGrid()) grid->OnGridChanged();
  // A quest no longer in the content is reported by its saved ID.
  QuestLinks::Current().onQuestCompleted(quest ? quest->Name : record->_QuestID);
}

void WhimSpeechBubble::OnItemMoveCompleted(ItemManager* item) {
  auto& flying = _ItemsCommingToCompletion;
  // References whose item has already gone are swept out in the same pass.
  flying.erase(std::remove_if(flying.begin(), flying.end(), [item](const auto& ref) { return !ref || ref.get() == item; }),
               flying.end());
  if (item) engine::Object::Destroy(item->gameObject());
}

void WhimSpeechBubble::ShowTownUI() { UI_Actions::ShowTownUI.Invoke(); }

}  // namespace Quests
