/*
 * Runs quests from start to hand-in, with the saved progress record as the state its methods
 * share. InitWorldQuests loads the world's list and fills or resumes that record, so it has to run
 * before a hand-in can find a next quest. OnQuestShouldCheck matches the records against the board
 * and picks the quest to show; pin changes and hand-ins both end in it. A hand-in pays the
 * rewards, lets ManageSetupNewQuest swap in the next quest, saves and checks again. Records held
 * by the UI can be outdated after a reload, so they pass through Rebind first.
 */
#include "progression/quests/QuestManager.h"

#include <algorithm>
#include <set>

#include "board/BoardLinks.h"
#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/mergescreen/MergingController.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/WorldWhimQuest.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/QuestData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/quests/QuestLinks.h"
#include "progression/quests/UIQuestGivingInMergingMenu.h"
#include "progression/quests/WhimReadiness.h"
#include "progression/skins/AllLevelsCompletedManager.h"
#include "progression/town/TownGlobalManager.h"

namespace Quests {

using Grids::WorldTileManager;

namespace {

const DataContainer* Tuning() {
  const GameData* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->DataContainer() : nullptr;
}

bool FastQuests() {
  const GameData* data = GameData::Instance();
  const auto* debug = data && data->DatabaseReferences ? data->DatabaseReferences->DebuggingContainer() : nullptr;
  return debug && debug->FastQuests();
}

MergingController* MergeScreen() {
  GamePlay::GameManager* gm = GamePlay::GameManager::Instance.get();
  return gm ? gm->worldMergingController() : nullptr;
}

engine::Vec3 PositionOf(const engine::RectTransform* rect) { return rect ? rect->position() : engine::Vec3{}; }

}  // namespace

void QuestManager::OnEnable() {
  GameAction::QuestShouldCheck.Add(this, &QuestManager::OnQuestShouldCheck);
}

void QuestManager::OnDisable() { GameAction::QuestShouldCheck.Remove(this, &QuestManager::OnQuestShouldCheck); }

QuestData& QuestManager::Data() const { return *UserPreferences::Instance()->questData(); }

WhimQuestProgressSave& QuestManager::Progress() const {
  QuestData& data = Data();
  // Created on first use, so callers get a valid reference and the new object is part of the quest
  // data.
  if (!data._WhimQuestProgressSaved) data._WhimQuestProgressSaved = std::make_shared<WhimQuestProgressSave>();
  return *data._WhimQuestProgressSaved;
}

UIQuestGivingInMergingMenu* QuestManager::QuestGiver() const {
  MergingController* screen = MergeScreen();
  return screen ? dynamic_cast<UIQuestGivingInMergingMenu*>(screen->questGivingInMergingMenu()) : nullptr;
}

std::shared_ptr<WhimQuestProgress> QuestManager::NewRecord(const ::Quest* quest, QuestState state) {
  auto record = std::make_shared<WhimQuestProgress>();
  record->_Quest = quest;
  // _QuestID holds the quest's Name, while CompletedQuestsID holds its ID. Comparisons have to use
  // the matching one.
  record->_QuestID = quest ? quest->Name : std::string();
  record->_State = state;
  if (quest)
    for (const Whim& whim : quest->WhimsToComplete())
      record->WhimProgression.push_back(
          std::make_shared<WhimProgression>(whim.Item ? std::string(whim.Item->ID) : std::string(), whim.Count));
  return record;
}

std::shared_ptr<WhimQuestProgress> QuestManager::Rebind(const std::shared_ptr<WhimQuestProgress>& record) const {
  if (!record) return nullptr;
  const auto& list = Progress()._WhimQuestsInProgress;
  for (const auto& r : list)
    if (r == record) return r;
  for (const auto& r : list)
    if (r && r->_QuestID == record->_QuestID) return r;
  return nullptr;
}

void QuestManager::InitWorldQuests() {
  WhimQuests.clear();
  const GameData* data = GameData::Instance();
  const auto* lists = data && data->DatabaseReferences ? data->DatabaseReferences->WorldWhimQuestContainer() : nullptr;
  GamePlay::GameManager* gm = GamePlay::GameManager::Instance.get();
  const Worlds::World* world = gm ? gm->CurrentWorld() : nullptr;
  QuestData& quests = Data();
  if (const WorldWhimQuest* entry = lists ? lists->ForWorld(world) : nullptr)
    WhimQuests = entry->MainWhimQuestsWithMainNPC(quests._canDoExtraWorldQuests);
  if (WhimQuests.empty()) Logger::LogWarning(this, "The current world has no whim quests");

  WhimQuestProgressSave& progress = Progress();
  // Progress() has just made sure that the save object exists, so the configured flag is what
  // tells a resumed world from a fresh one.
  if (quests._WhimQuestProgressSaved && quests._IsWhimQuestProgressSaveConfigured) {
    for (const auto& record : progress._WhimQuestsInProgress)
      if (record && record->State() == QuestState::READY_TO_COMPLETE) record->State(QuestState::IN_PROGRESS);
  } else {
    progress._IsQuestsCompleted = false;
    std::vector<std::shared_ptr<WhimQuestProgress>> started;
    // Entries without a quest do not use up one of the three places: a list of empty, A, B, C, D
    // starts A, B and C, with A pinned.
    for (const QuestWithNPC& entry : WhimQuests) {
      if (static_cast<int>(started.size()) >= kQuestsInProgress) break;
      if (entry.Quest()) started.push_back(NewRecord(entry.Quest(), QuestState::IN_PROGRESS));
    }
    if (!started.empty()) started.front()->SetPinned(true);
    progress._WhimQuestsInProgress = std::move(started);
    quests._IsWhimQuestProgressSaveConfigured = true;
  }
  UserPreferences::Instance()->SaveQuests();
}

void QuestManager::OnQuestShouldCheck() {
  WhimQuestProgressSave& progress = Progress();
  UIQuestGivingInMergingMenu* giver = QuestGiver();
  if (progress._IsQuestsCompleted) {
    _PrioritizedWhimQuest = nullptr;
    if (giver) giver->ShowBuildCityBubble();
    return;
  }
  // While the town has to be built, quests are not evaluated: the earlier prioritized quest and
  // the tile marks stay as they were.
  if (auto* town = Town::TownGlobalManager::Instance(); town && town->IsTownBuildRequired()) {
    if (giver) giver->ShowBuildCityBubble();
    return;
  }
  _PrioritizedWhimQuest = nullptr;
  // A copy of the list, so the loops stay valid even if a call made during the check changes the
  // saved one.
  const std::vector<std::shared_ptr<WhimQuestProgress>> records = progress._WhimQuestsInProgress;

  auto* grid = dynamic_cast<Grids::WorldMergingGridController*>(BoardLinks::Current().worldGrid());
  const std::vector<WorldTileManager*> candidates = grid ? CandidateTiles(grid->GetAllTiles()) : std::vector<WorldTileManager*>{};
  // Old marks are cleared before new ones are set; otherwise a tile that no ready quest uses now
  // would stay marked.
  for (WorldTileManager* tile : candidates) tile->SetReadyToPick(false);

  std::vector<WorldTileManager*> wanted;
  for (const auto& record : records) {
    if (!record) continue;
    // The two results reach differently far: a ready quest marks its reserved tiles, while the
    // matching tiles are collected even for a quest that is not ready yet.
    auto [ready, matching] = ManageReadyToComplete(*record, candidates);
    if (ready)
      for (const auto& tile : record->_TilesThatCanFulfillQuest)
        if (auto* world = dynamic_cast<WorldTileManager*>(tile.get())) world->SetReadyToPick(true);
    wanted.insert(wanted.end(), matching.begin(), matching.end());
  }
  // Two quests may want the same tile. The set lets its item be notified once, and tiles without
  // an item are passed over.
  std::set<WorldTileManager*> marked;
  for (WorldTileManager* tile : wanted)
    if (marked.insert(tile).second && tile->AttachedItem()) tile->AttachedItem()->OnItemReadyToPick(true);

  GameAction::UIQuestShouldRefresh.Invoke();

  _PrioritizedWhimQuest = ChoosePrioritizedQuest(records);
  if (giver && _PrioritizedWhimQuest)
    giver->OnPrioritizedQuestSetted(_PrioritizedWhimQuest, _PrioritizedWhimQuest->State() == QuestState::READY_TO_COMPLETE);
}

void QuestManager::SetPinnedButton(const std::shared_ptr<WhimQuestProgress>& whimQuestFromUI, bool pinnedValue) {
  const std::shared_ptr<WhimQuestProgress> target = Rebind(whimQuestFromUI);
  // At most one record equals the target, so at most one pin is left. If the quest is gone, Rebind
  // gave null and this clears the pins of the whole list.
  for (const auto& record : Progress()._WhimQuestsInProgress)
    if (record) record->SetPinned(record == target && pinnedValue);
  UserPreferences::Instance()->SaveQuests();
  OnQuestShouldCheck();
  // The check returns early, without a refresh, when the quests are completed or the town must be
  // built; this call updates the UI in those cases too.
  GameAction::UIQuestShouldRefresh.Invoke();
}

std::tuple<bool, std::vector<ItemManager*>> QuestManager::OnUserClickedGiveButtonOnWhimSpeech(
    const std::shared_ptr<WhimQuestProgress>& questProgress, engine::RectTransform* giveButtonTransform,
    engine::RectTransform* uiStarsCounter) {
  const std::shared_ptr<WhimQuestProgress> record = Rebind(questProgress);
  _PrioritizedWhimQuest = record;
  if (!record) return {false, {}};
  // With the FastQuests debug setting a quest still in progress is accepted too; the items
  // returned are then those on the tiles it has reserved, possibly none.
  const bool accepted = record->State() == QuestState::READY_TO_COMPLETE ||
                        (FastQuests() && record->State() == QuestState::IN_PROGRESS);
  if (!accepted) return {false, {}};

  // Collected before the record is completed and the board is checked again, so the list reflects
  // the tiles reserved for this hand-in.
  std::vector<ItemManager*> items;
  for (const auto& tile : record->_TilesThatCanFulfillQuest)
    if (auto* world = dynamic_cast<WorldTileManager*>(tile.get()))
      if (ItemManager* item = world->AttachedItem()) items.push_back(item);
  for (const auto& tile : record->_allTilesThatCanFulfillQuest)
    if (auto* world = dynamic_cast<WorldTileManager*>(tile.get()))
      if (ItemManager* item = world->AttachedItem()) item->OnItemReadyToPick(false);

  if (const ::Quest* quest = QuestOf(*record))
    GiveRewardOnGiveButtonClicked(quest->Rewards(), PositionOf(giveButtonTransform), PositionOf(uiStarsCounter));
  record->OnQuestRewardGained();
  // `record` is a local shared pointer, so the completed quest outlives its removal from the saved
  // list in this call.
  ManageSetupNewQuest(record);
  UserPreferences::Instance()->SaveQuests();
  OnQuestShouldCheck();
  if (Data()._canDoExtraWorldQuests) {
    if (auto* skins = AllLevelsCompletedManager::Instance()) {
      if (skins->SkinReadyToCollect())
        skins->ShowSkinPopUp();
      else
        skins->UpdateProgressButton();
    }
  }
  return {true, items};
}

std::tuple<bool, std::shared_ptr<WhimQuestProgress>, std::shared_ptr<WhimQuestProgress>, bool>
QuestManager::ManageSetupNewQuest(const std::shared_ptr<WhimQuestProgress>& completed) {
  WhimQuestProgressSave& progress = Progress();
  if (progress._IsQuestsCompleted) return {false, nullptr, nullptr, true};
  const std::shared_ptr<WhimQuestProgress> record = Rebind(completed);
  if (!record) return {false, nullptr, nullptr, progress._IsQuestsCompleted};
  // Read before the record leaves the list, because its pin then has to pass to another quest.
  const bool wasPinned = record->IsPinned();
  record->State(QuestState::COMPLETED);
  const ::Quest* quest = QuestOf(*record);
  if (quest) progress.CompletedQuestsID.push_back(quest->ID);
  auto& list = progress._WhimQuestsInProgress;
  list.erase(std::remove(list.begin(), list.end(), record), list.end());

  // Completed quests are compared by ID and running ones by Name, matching what each list stores.
  auto taken = [&](const ::Quest* q) {
    if (std::find(progress.CompletedQuestsID.begin(), progress.CompletedQuestsID.end(), q->ID) !=
        progress.CompletedQuestsID.end())
      return true;
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r && r->_QuestID == q->Name; });
  };
  std::shared_ptr<WhimQuestProgress> added;
  // The search starts from the top of the world's list. With quests A to E and A, B, C in
  // progress, completing B skips A, B and C and appends D, giving A, C, D; if B was pinned, A
  // takes the pin.
  for (std::size_t i = 0; i < WhimQuests.size(); ++i) {
    const ::Quest* next = WhimQuests[i].Quest();
    if (!next || taken(next)) continue;
    added = NewRecord(next, QuestState::IN_PROGRESS);
    list.push_back(added);
    Logger::LogInfo(this, "New main quest inedex " + std::to_string(i));
    break;
  }
  // Exhausted means that nothing was added and nothing is still running: with two quests left,
  // handing in the first leaves this false and the second sets it.
  if (!added && list.empty()) progress._IsQuestsCompleted = true;
  if (wasPinned && !list.empty() && list.front()) list.front()->SetPinned(true);
  UserPreferences::Instance()->SaveQuests();
  if (added) return {true, added, record, progress._IsQuestsCompleted};
  return {true, nullptr, nullptr, progress._IsQuestsCompleted};
}

void QuestManager::GiveRewardOnGiveButtonClicked(const std::vector<Rewards::Reward>& rewards, engine::Vec3 start,
                                                 engine::Vec3 end) {
  // A reward that is neither a bag item nor stars is logged and skipped, and the loop goes on with
  // the rest.
  for (const Rewards::Reward& reward : rewards) {
    const ::Item* item = reward.ItemToGive();
    if (reward.Type() == Rewards::RewardType::ITEM && item && item->Type() == ItemType::BAG) {
      PayBag(item);
    } else if (reward.Currency() && reward.Currency()->Type == CurrencyType::STARS) {
      if (auto* currencies = Currencies::CurrencyManager::Instance())
        currencies->AddCurrencyWithVisuals(CurrencyType::STARS, reward.CurrencyValue(), start, end);
    } else {
      Logger::LogError(this, "Rewards from quest different than Item of type BAG is not managable!");
    }
  }
}

void QuestManager::PayBag(const ::Item* bag) {
  UIBags* bar = UIBags::Find();
  // Without a bag bar the result is FAIL with no slot, which leads into the same branch as a bar
  // that offers none.
  auto [result, slot, isNew] = bar ? bar->OnShouldUpgradeItemBag(bag)
                                   : std::tuple<UIBagUpgradeResult, UIBag*, bool>{UIBagUpgradeResult::FAIL, nullptr, false};
  if (!slot) {
    // A full bar must not swallow a bag the player earned: it waits with the received items.
    Logger::LogError(this, "No bag slot for the quest reward " + bag->ID + "; it goes to the received items");
    if (auto spawner = UserPreferences::Instance()->spawnerData()) spawner->AddItem(bag, true);
    return;
  }
  engine::Ref<QuestManager> self(this);
  const auto& popup = QuestLinks::Current().showQuestRewardPopup;
  if (popup) {
    popup(bag, slot, isNew, [self](UIBag* arrived) {
      if (self) self->ActionOnQuestRewardItemAnimationMoveEnded(arrived);
    });
  } else {
    popup(bag, slot, isNew, nullptr);  // reports the missing popup; the slot shows its bag at once
    ActionOnQuestRewardItemAnimationMoveEnded(slot);
  }
  // After a merge the bag's MergeItem, if it has one, is recorded as collected in place of the
  // paid bag; other results record the paid bag.
  const ::Item* recorded = result == UIBagUpgradeResult::MERGED && bag->MergeItem() ? bag->MergeItem() : bag;
  BoardLinks::Current().TryAddCollectedItem(recorded);
}

void QuestManager::ActionOnQuestRewardItemAnimationMoveEnded(UIBag* slot) {
  if (!slot) return;
  slot->Refresh(true);
  // A slot without an icon image pulses as a whole.
  engine::Transform* icon = slot->_BagIconImage ? slot->_BagIconImage->transform() : slot->transform();
  const DataContainer* tuning = Tuning();
  const TweenSettingsScale pulse = tuning ? tuning->Items_GeneratorScaleUpOnMoveEnd() : TweenSettingsScale{};
  const engine::Vec3 scale = icon->localScale();
  // Two Yoyo loops grow the icon and bring it back: from a scale of 1 with a scaleAmount of 1.2 it
  // goes to 1.2 and returns to 1. The x scale is used for the whole icon.
  engine::tween::DOScale(*icon, scale.x * pulse.scaleAmount, pulse.tweenTime)
      .SetEase(pulse.tweenEase)
      .SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace Quests
