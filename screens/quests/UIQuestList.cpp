/*
 * Lists the quests of the saved progress as rows, or shows a panel once they are all completed.
 * Start builds the content and then raises ShowEvents; after that the actions subscribed in
 * OnEnable drive it. A quest refresh rebuilds the rows, a currency change rewrites the stars text,
 * and a move to the town raises HideEvents. Since a rebuild replaces the row objects, whatever
 * must outlast a row, such as the pin block, is kept in the window.
 */
#include "screens/quests/UIQuestList.h"

#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "core/database/GameData.h"
#include "core/database/content/Quest.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/QuestData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/quests/WhimReadiness.h"
#include "screens/quests/UIQuestListItem.h"

namespace Quests {

namespace {

const DataContainer* Tuning() {
  const GameData* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->DataContainer() : nullptr;
}

const WhimQuestProgressSave* SavedProgress() {
  auto quests = UserPreferences::Instance()->questData();
  return quests ? quests->_WhimQuestProgressSaved.get() : nullptr;
}

}  // namespace

void UIQuestList::Awake() {
  I_CanvasGroupShowable::Awake();
  Instance = this;
}

void UIQuestList::Start() {
  if (const WhimQuestProgressSave* save = SavedProgress()) OnQuestSavedLoaded(*save);
  ShowEvents.Invoke();
}

void UIQuestList::OnEnable() {
  GameAction::UIQuestShouldRefresh.Add(this, &UIQuestList::Refresh);
  UI_Actions::ShowTownUI.Add(this, &UIQuestList::OnShowTown);
  GameAction::CurrencyUIShouldRefresh.Add(this, &UIQuestList::SetupStarsCountText);
}

void UIQuestList::OnDisable() {
  GameAction::UIQuestShouldRefresh.Remove(this, &UIQuestList::Refresh);
  UI_Actions::ShowTownUI.Remove(this, &UIQuestList::OnShowTown);
  GameAction::CurrencyUIShouldRefresh.Remove(this, &UIQuestList::SetupStarsCountText);
}

void UIQuestList::BeforeShown() {
  for (auto& row : _UIQuestListItems)
    if (row) row->OnShouldRefreshQuestStatus();
}

void UIQuestList::OnQuestSavedLoaded(const WhimQuestProgressSave& save) {
  // Completion only hides the parent of the rows: the row objects stay in the list until a later
  // load with quests in progress replaces them.
  if (save._IsQuestsCompleted) {
    if (_ParentForMainUIQuestListItems) _ParentForMainUIQuestListItems->gameObject()->SetActive(false);
    if (_allCompletedPanel) _allCompletedPanel->gameObject()->SetActive(true);
  } else {
    if (_allCompletedPanel) _allCompletedPanel->gameObject()->SetActive(false);
    if (_ParentForMainUIQuestListItems) _ParentForMainUIQuestListItems->gameObject()->SetActive(true);
    for (auto& row : _UIQuestListItems)
      if (row) engine::Object::Destroy(row->gameObject());
    _UIQuestListItems.clear();
    for (const auto& record : save._WhimQuestsInProgress) {
      if (!record) continue;
      engine::GameObject* go = engine::Instantiate(UIQuestListItem_Main_Template, _ParentForMainUIQuestListItems.get());
      auto* row = go ? go->GetComponent<UIQuestListItem>() : nullptr;
      if (!row) continue;
      _UIQuestListItems.emplace_back(row);
      // SetupQuest reads neither of these two links, but the row's click handlers do: the list for
      // the pin block and the stars target, the slot for the flight of handed-in items.
      row->_UIQuestList = this;
      row->NPC_SlotToMoveItems = _ItemsTarget;
      row->SetupQuest(record);
    }
  }
  SetupStarsCountText(CurrencyType::STARS);
}

void UIQuestList::Refresh() {
  // While canRefresh is false the request is dropped, not queued, so the rows stay as they are
  // until the next refresh action.
  if (!canRefresh) return;
  for (auto& row : _UIQuestListItems)
    if (row) row->OnShouldRefreshQuestStatus();
  // With a save present the rows just updated are replaced by new ones; without one, the update in
  // place above is all that happens.
  if (const WhimQuestProgressSave* save = SavedProgress()) OnQuestSavedLoaded(*save);
}

void UIQuestList::SetupStarsCountText(CurrencyType type) {
  if (type != CurrencyType::STARS || !_StarsCountText) return;
  auto* currencies = Currencies::CurrencyManager::Instance();
  _StarsCountText->SetText(engine::Format("{0}", currencies ? currencies->GetCurrencyCount(CurrencyType::STARS) : 0));
}

// Blocks pin changes for the tuned time, or 2 seconds when no tuning data is loaded. With that
// fallback, a tap 1 second after a pin change is refused by CanChangePin and one after 3 seconds
// is accepted.
void UIQuestList::PinChanged() {
  canChangePin = false;
  const DataContainer* tuning = Tuning();
  Invoke([this] { AllowChangePin(); }, tuning ? tuning->pinChangeBlockTime() : 2.0f);
}

// Gives the first unpinned row in list order, or null when there is none. A row without attached
// progress is passed over, as happens when it was set up while a town build was required.
UIQuestListItem* UIQuestList::GetNonPrioritizedQuest() const {
  for (const auto& row : _UIQuestListItems)
    if (row && row->AttachedProgress() && !row->AttachedProgress()->IsPinned()) return row.get();
  return nullptr;
}

// Quests are matched by address, not by name or content, so the caller must pass the same object
// that QuestOf returns for the record.
UIQuestListItem* UIQuestList::GetQuest(const ::Quest* quest) const {
  for (const auto& row : _UIQuestListItems)
    if (row && row->AttachedProgress() && QuestOf(*row->AttachedProgress()) == quest) return row.get();
  return nullptr;
}

void UIQuestList::ShowTownUI() { UI_Actions::ShowTownUI.Invoke(); }

void UIQuestList::Close() { HideEvents.Invoke(); }

void UIQuestList::Hide() { engine::Object::Destroy(gameObject()); }

}  // namespace Quests
