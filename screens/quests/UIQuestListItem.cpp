/*
 * Runs one row of the quest list, from filling its cells to pinning the quest and handing it in.
 * SetupQuest attaches the progress record and builds the item and reward cells; later status
 * refreshes only rewrite the counts, pin look and reward button from that record. Both click
 * handlers go through QuestManager, which can cause the list to be rebuilt and this row destroyed,
 * so they hold what they need afterwards in locals or a checked Ref. Handed-in items fly to the
 * slot given by the window and are destroyed on arrival.
 */
#include "screens/quests/UIQuestListItem.h"

#include "board/BoardLinks.h"
#include "board/items/ItemManager.h"
#include "board/items/ItemMover.h"
#include "board/tiles/IWorldGrid.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/UI_Actions.h"
#include "core/audio/AudioController.h"
#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/Quest.h"
#include "core/database/content/RewardTypeNames.h"
#include "core/save/records/QuestProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/WhimReadiness.h"
#include "progression/town/TownGlobalManager.h"
#include "screens/quests/UIQuestList.h"

namespace Quests {

namespace {

// Without a town manager no build counts as required, so the row shows its quest.
bool TownBuildRequired() {
  auto* town = Town::TownGlobalManager::Instance();
  return town && town->IsTownBuildRequired();
}

}  // namespace

// The result points into _QuestRewardTypesTemplates, so it holds only while that vector is
// unchanged. The first entry of the type wins; null means there is none.
const std::string* UIQuestListItem::TemplateFor(Rewards::RewardType type) const {
  for (const auto& entry : _QuestRewardTypesTemplates)
    if (entry._RewardType == type) return &entry._SceneObject;
  return nullptr;
}

void UIQuestListItem::SetupQuest(const std::shared_ptr<WhimQuestProgress>& record) {
  // The early return attaches no record and leaves _IsSetted as it was. A fresh row therefore
  // ignores status refreshes and pin taps until SetupQuest runs again with the build done.
  if (TownBuildRequired()) {
    if (_cityBuildContent) _cityBuildContent->SetActive(true);
    if (_mainContent) _mainContent->SetActive(false);
    return;
  }
  if (_cityBuildContent) _cityBuildContent->SetActive(false);
  if (_mainContent) _mainContent->SetActive(true);
  _AttachedProgress = record;
  if (!record) return;

  // Old cells are destroyed before new ones are made, so a second SetupQuest on the same row does
  // not double them. The reward cells below follow the same rule.
  for (auto& cell : _UIQuestList_ItemsToObtain)
    if (cell) engine::Object::Destroy(cell->gameObject());
  _UIQuestList_ItemsToObtain.clear();
  for (const auto& whim : record->WhimProgression) {
    engine::GameObject* go = engine::Instantiate(_UIQuestList_ItemToObtainTemplate, _ParentUIQuestList_ItemToObtain.get());
    auto* cell = go ? go->GetComponent<UIQuestList_ItemToObtain>() : nullptr;
    if (!cell) continue;
    cell->Setup(whim);
    _UIQuestList_ItemsToObtain.emplace_back(cell);
  }

  for (auto& cell : _UIQuestList_RewardsToObtain)
    if (cell) engine::Object::Destroy(cell->gameObject());
  _UIQuestList_RewardsToObtain.clear();
  const ::Quest* quest = QuestOf(*record);
  if (_NPCImage) _NPCImage->SetSprite(quest && quest->NPC() ? quest->NPC()->Icon() : nullptr);
  if (quest) {
    for (const Rewards::Reward& reward : quest->Rewards()) {
      const std::string* key = nullptr;
      if (reward.Type() == Rewards::RewardType::ITEM) {
        const ::Item* item = reward.ItemToGive();
        // Among item rewards only a BAG gets a template. An item of another type, or a missing
        // item, leaves key null and is logged and skipped, while the remaining rewards are still
        // built.
        if (item && item->Type() == ItemType::BAG) key = TemplateFor(Rewards::RewardType::ITEM);
        if (!key) {
          Logger::LogError(this, engine::Format("No template for reward type {0} of type {1} found", EnumName(reward.Type()),
                                                item ? EnumName(item->Type()) : ""));
          continue;
        }
      } else if (reward.Type() == Rewards::RewardType::CURRENCY && reward.Currency() &&
                 reward.Currency()->Type == CurrencyType::STARS) {
        key = TemplateFor(Rewards::RewardType::CURRENCY);
        if (!key) {
          Logger::LogError(this, engine::Format("No template for reward type {0} {1} found", EnumName(reward.Type()),
                                                EnumName(reward.Currency()->Type)));
          continue;
        }
      } else {
        // Lands here for a currency other than STARS as well as for other reward types, so a SOFT
        // reward gets no cell in this row.
        Logger::LogError(this, "This reward type is not managed by script!");
        continue;
      }
      engine::GameObject* go = engine::Instantiate(*key, _ParentForUIQuestRewards.get());
      auto* cell = go ? go->GetComponent<UIQuestOnListRewardItem>() : nullptr;
      if (!cell) continue;
      cell->Setup(reward);
      _UIQuestList_RewardsToObtain.emplace_back(cell);
    }
  }
  RefreshPinAndReward();
  _IsSetted = true;
}

void UIQuestListItem::RefreshPinAndReward() {
  if (!_AttachedProgress) return;
  const bool pinned = _AttachedProgress->IsPinned();
  if (_PinnedButtonImage) _PinnedButtonImage->SetSprite(pinned ? _PinnedSprite : _UnpinnedSprite);
  if (_BackgroundSelectedQuest) _BackgroundSelectedQuest->SetActive(pinned);
  // The button reacts only in the READY_TO_COMPLETE state; this is the row's own gate before a
  // hand-in is asked for.
  if (_GetRewardButton) _GetRewardButton->SetInteractable(_AttachedProgress->State() == QuestState::READY_TO_COMPLETE);
}

void UIQuestListItem::OnShouldRefreshQuestStatus() {
  // Before a full setup there may be no record or cells to refresh, so the call does nothing.
  if (!_IsSetted) return;
  for (auto& cell : _UIQuestList_ItemsToObtain)
    if (cell && cell->IsSettedUp()) cell->RefreshCount();
  RefreshPinAndReward();
}

void UIQuestListItem::OnPinButtonClicked() {
  // A tap on a quest that is already pinned is ignored, so this button can move the pin to another
  // quest but not take it off.
  if (!_AttachedProgress || _AttachedProgress->IsPinned() || !_UIQuestList || !_UIQuestList->CanChangePin()) return;
  // The list and the sound are copied before SetPinnedButton, because the refresh it sets off can
  // destroy this row. Nothing after that call may read a member.
  const engine::Ref<UIQuestList> list = _UIQuestList;
  const AudioType sound = _PinButtonClicked;
  if (auto* quests = QuestManager::Instance()) quests->SetPinnedButton(_AttachedProgress, true);
  // The pin's refresh has rebuilt the rows; the window outlives this one.
  if (list) list->PinChanged();
  if (AudioController* audio = AudioController::instance()) audio->UseSound(sound);
}

void UIQuestListItem::OnGetRewardButtonClicked() {
  QuestManager* quests = QuestManager::Instance();
  auto* giveRect = _GetRewardButton ? _GetRewardButton->GetComponent<engine::RectTransform>() : nullptr;
  // The manager decides whether the hand-in succeeds and returns the board items to take. Without
  // a manager the result is false with no items, which ends in the error log and leaves the board
  // untouched.
  auto [handedIn, items] = quests ? quests->OnUserClickedGiveButtonOnWhimSpeech(
                                        _AttachedProgress, giveRect, _UIQuestList ? _UIQuestList->StarsCountNumberRect() : nullptr)
                                  : std::tuple<bool, std::vector<ItemManager*>>{false, {}};
  if (!handedIn) {
    Logger::LogError(this, "Error when getting rewards from quest!");
    return;
  }
  GameAction::QuestItemsGiving.Invoke();
  _ItemsCommingToCompletion.clear();
  // The flight can end after a refresh has replaced this row, so the callback tests this Ref
  // before calling into the row rather than capturing the bare pointer.
  engine::Ref<UIQuestListItem> self(this);
  for (ItemManager* item : items) {
    _ItemsCommingToCompletion.emplace_back(item);
    // The tile is read before the item is marked destroyed. The cast gives null when the item has
    // no tile or one of another kind, and then only the pick flag is skipped.
    auto* tile = dynamic_cast<Grids::WorldTileManager*>(item->AttachedTile());
    item->SetDestroyed();
    if (tile) tile->SetReadyToPick(false);
    if (auto* mover = ItemMover::Instance())
      mover->MoveItem(item, NPC_SlotToMoveItems.get(), kFlyingSortingLayer, kFlyingSortingOrder, [self](ItemManager* arrived) {
        if (self) self->OnItemMoveCompleted(arrived);
      });
  }
  // Announced once after the loop, when all the handed-in items are already marked destroyed, so
  // the grid does not react to a half-finished hand-in. The quest check follows for the same
  // reason.
  if (auto* grid = BoardLinks::Current().worldGrid()) grid->OnGridChanged();
  GameAction::QuestShouldCheck.Invoke();
}

// Drops the arrived item together with any reference that has died meanwhile: with A, a dead
// reference and B in flight, the arrival of A leaves only B. The entry is removed before the
// item's object is destroyed.
void UIQuestListItem::OnItemMoveCompleted(ItemManager* item) {
  auto& flying = _ItemsCommingToCompletion;
  flying.erase(std::remove_if(flying.begin(), flying.end(), [item](const auto& ref) { return !ref || ref.get() == item; }),
               flying.end());
  if (item) engine::Object::Destroy(item->gameObject());
}

void UIQuestListItem::ShowTownUI() { UI_Actions::ShowTownUI.Invoke(); }

}  // namespace Quests
