/*
 * Keeps the current set of daily quests: draws it, counts game events towards it, pays claims and
 * saves it. Setup subscribes to the events and starts a loop that rechecks the set, and
 * GenerateDailiesIfNeeded replaces a set that has expired or cannot be read. The methods reach the
 * saved set through Record(), which ties its quests to their design data again whenever the save
 * has been reloaded. Counting and claiming finish in the same order: flags, then views, then file,
 * so a redraw finds the flags up to date.
 */
#include "shop/daily/DailyQuestManager.h"

#include <algorithm>
#include <vector>

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/ShopActions.h"
#include "core/database/CheatsManager.h"
#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/ShopItemPack.h"
#include "core/database/content/ShopOffer.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/time/StoredTime.h"
#include "core/time/TimeManager.h"
#include "engine/core/Random.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/energy/EnergyManager.h"
#include "shop/AnalyticsController.h"

using Quests::DailyQuestType;

namespace {

const GameWindow::DatabaseReferences* Root() {
  const GameData* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}

// Compares addresses and not IDs. A quest object that a view kept from an earlier set is refused
// even when the same quest has been drawn again.
bool InCurrentSet(const DailyQuestSaveData& record, const DailyQuest& quest) {
  return std::any_of(record.questList.begin(), record.questList.end(),
                     [&](const std::shared_ptr<DailyQuest>& entry) { return entry.get() == &quest; });
}

// Pays a CURRENCY reward; any other kind pays nothing here.
void Pay(const Rewards::Reward& reward, const std::string& what) {
  if (reward.Type() != Rewards::RewardType::CURRENCY) return;
  if (!reward.Currency()) {
    engine::Log::Error("[DailyQuestManager]" + what + " pays currency but names none; nothing was paid");
    return;
  }
  auto* currencies = Currencies::CurrencyManager::Instance();
  if (!currencies) return;
  currencies->AddCurrency(reward.Currency()->Type, reward.CurrencyValue());
  // The energy-full reminder follows every change of the energy balance.
  if (reward.Currency()->Type == CurrencyType::ENERGY)
    for (auto* energy : engine::FindObjectsOfType<GamePlay::Energy::EnergyManager>()) energy->TryAddFullEnergyNotification();
}

}  // namespace

// ---------------------------------------------------------------- the design and the record
const DailyQuestSettings* DailyQuestManager::Settings() const {
  // Null without a configuration, so callers test the result.
  const auto* root = Root();
  return root ? root->DailyQuestSettingsAsset() : nullptr;
}

const Quests::DailyQuestContainer* DailyQuestManager::Container() const {
  const auto* root = Root();
  return root ? root->DailyQuestContainer() : nullptr;
}

std::int64_t DailyQuestManager::Now() {
  // Before there is a TimeManager the system's UTC clock stands in.
  const engine::DateTime now = TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
  return StoredTime::UnixSeconds(now);
}

// Missing settings and a refresh time of zero both come out as 0, and no set is drawn with such a
// period.
std::int64_t DailyQuestManager::Period() const {
  const DailyQuestSettings* settings = Settings();
  return settings ? settings->dailyRefreshTime.TimeInSeconds() : 0;
}

int DailyQuestManager::Target(const DailyQuest& quest) {
  return quest.data ? quest.data->questParameters.targetCount : 0;
}

// The data test is needed: Target is 0 for a quest without data, so at progress 0 it would
// otherwise count as finished.
bool DailyQuestManager::IsFinished(const DailyQuest& quest) { return quest.data && quest.progress >= Target(quest); }

// Null while the preferences or their record do not exist, so each caller tests it. The record
// belongs to UserPreferences and may be replaced by a reload; fetch it again and do not store the
// pointer.
DailyQuestSaveData* DailyQuestManager::Record() {
  auto* prefs = UserPreferences::Instance();
  if (!prefs) return nullptr;
  const std::shared_ptr<DailyQuestSaveData>& record = prefs->dailyQuestSaveData();
  if (!record) return nullptr;
  // Every read of the save files replaces the record; the new one is linked once.
  if (linked_.lock() != record) {
    // Noted before linking, because Link may save; a call that came back into Record() would then
    // not start linking again.
    linked_ = record;
    Link(*record);
  }
  return record.get();
}

// Finds each quest's design entry by its saved ID, the first match winning. A quest whose ID is no
// longer in the container keeps null data; GenerateDailiesIfNeeded takes that as an unreadable set
// and draws a new one.
void DailyQuestManager::Link(DailyQuestSaveData& record) {
  const Quests::DailyQuestContainer* container = Container();
  for (const auto& quest : record.questList) {
    if (!quest) continue;
    quest->data = nullptr;
    if (quest->questID.empty() || !container) continue;
    for (const Quests::DailyQuestData* entry : container->Items)
      if (entry && entry->ID == quest->questID) {
        quest->data = entry;
        break;
      }
  }

  const DailyQuestSettings* settings = Settings();
  if (const DailyMainReward* reward = settings ? settings->FindMainReward(record.allCompletedRewardID) : nullptr) {
    // The cast copies only the Reward part of the entry. The record then owns its reward and does
    // not point into the settings; the ID beside it is what finds the entry again.
    record.allCompletedReward = std::make_shared<Rewards::Reward>(static_cast<const Rewards::Reward&>(*reward));
    return;
  }
  // A new record has drawn nothing yet: its first set draws the reward.
  if (record.nextRefreshTime == 0 && record.questList.empty()) return;
  Logger::LogWarning(this, "The all-done reward \"" + record.allCompletedRewardID +
                               "\" of the saved daily quests is not in the daily-quest settings; a new one is drawn");
  // Saved at once, so the next load finds an ID that the settings know and does not draw again.
  DrawAllCompletedReward(record);
  Save();
}

// Sets the reward and its ID together, or clears both when there is nothing to draw from.
void DailyQuestManager::DrawAllCompletedReward(DailyQuestSaveData& record) {
  const DailyQuestSettings* settings = Settings();
  if (!settings || settings->mainRewards.empty()) {
    ReportOnce("The daily-quest settings list no all-done rewards (mainRewards); a set done in full pays nothing");
    record.allCompletedReward.reset();
    record.allCompletedRewardID.clear();
    return;
  }
  // Draw number 1 is the reward's. The quests of a set use 2 and up, so the reward never shares
  // its number with one of them.
  const int index = Draw(record, static_cast<int>(settings->mainRewards.size()), 1);
  const DailyMainReward& reward = settings->mainRewards[static_cast<std::size_t>(index)];
  record.allCompletedReward = std::make_shared<Rewards::Reward>(static_cast<const Rewards::Reward&>(reward));
  record.allCompletedRewardID = reward.ID;
}

int DailyQuestManager::Draw(const DailyQuestSaveData& record, int count, int draw) {
  // Each draw of a set comes from the set's own expiry: the same set is drawn again from the same
  // expiry, and the game's shared random source (the board's drops) is left as it was.
  std::uint64_t seed = static_cast<std::uint64_t>(record.nextRefreshTime) * 0x9E3779B97F4A7C15ULL;
  // The draw number is mixed in so that draws of one set get different seeds; the unsigned
  // products may wrap, which is well defined. A count of 0 returns 0, which is no valid index, so
  // callers rule out an empty list first.
  seed ^= static_cast<std::uint64_t>(draw) * 0xBF58476D1CE4E5B9ULL;
  engine::Random random(seed);
  return count > 0 ? random.Range(0, count) : 0;
}

void DailyQuestManager::Save() {
  if (auto* prefs = UserPreferences::Instance()) prefs->SaveDailyQuests();
}

void DailyQuestManager::ReportOnce(const std::string& problem) {
  // insert tells whether the text is new, so the same problem is logged once per manager. Without
  // this the recheck loop could repeat it every round.
  if (reported_.insert(problem).second) Logger::LogError(this, problem);
}

std::int64_t DailyQuestManager::SecondsLeft() {
  DailyQuestSaveData* record = Record();
  return record ? StoredTime::SecondsUntil(record->nextRefreshTime, Now(), Period()) : 0;
}

int DailyQuestManager::ClaimedCount() {
  DailyQuestSaveData* record = Record();
  if (!record) return 0;
  return static_cast<int>(std::count_if(record->questList.begin(), record->questList.end(),
                                        [](const std::shared_ptr<DailyQuest>& q) { return q && q->claimed; }));
}

// ---------------------------------------------------------------- set-up and the recheck
void DailyQuestManager::Setup() {
  if (TimeManager::Instance) {
    // The callback may come much later, so it holds a Ref and tests it.
    engine::Ref<DailyQuestManager> self = this;
    TimeManager::Instance->DoWithValidTime([self] {
      if (self) self->GenerateDailiesIfNeeded();
    });
  }
  // Setup may run more than once; a second subscription would count every event twice.
  if (!subscribed_) {
    subscribed_ = true;
    GameAction::ItemMergedOnWorldGrid.Add(this, &DailyQuestManager::OnItemMerged);
    GameAction::CurrencyAdded.Add(this, &DailyQuestManager::OnCurrencyAdded);
    GameAction::CompleteDaily.Add(this, &DailyQuestManager::OnDailyCompleted);
    GameAction::DailyPlayedMinigame.Add(this, &DailyQuestManager::OnMinigamePlayed);
    GameAction::GenerateItemFromBag.Add(this, &DailyQuestManager::OnBagTapped);
    GameAction::QuestItemsGiving.Add(this, &DailyQuestManager::OnQuestItemsGiving);
    ShopActions::OnShopItemBought.Add(this, &DailyQuestManager::OnShopItemBought);
  }
  // Does not wait for the valid time: the saved set is linked and shown first, and the callback
  // above replaces it if it has run out.
  Record();
  CheckClaimableDailies();
  GameAction::RefreshDailyUI.Invoke();
  // One loop per manager, however often Setup is called.
  if (!rechecking_) {
    rechecking_ = true;
    StartRoutine(RecheckDailies());
  }
}

engine::Routine DailyQuestManager::RecheckDailies() {
  for (;;) {
    // A set drawn while the save gate was still closed (the first set of a start) reaches its
    // file here; an unchanged record writes nothing.
    if (Record()) Save();
    // Offline, one wait for network time is enough: the set it checks is the same.
    if (!recheckWaiting_ && TimeManager::Instance) {
      // Set before the call, because the callback may run at once and clear it; set afterwards, it
      // would then stay true and stop all later checks. While it is true, further rounds queue no
      // more callbacks.
      recheckWaiting_ = true;
      engine::Ref<DailyQuestManager> self = this;
      TimeManager::Instance->DoWithValidTime([self] {
        if (!self) return;
        self->recheckWaiting_ = false;
        self->GenerateDailiesIfNeeded();
      });
    }
    co_await engine::WaitForSeconds(kRecheckSeconds);
  }
}

// ---------------------------------------------------------------- drawing a set
void DailyQuestManager::GenerateDailiesIfNeeded() {
  // Does nothing while the set is readable and its expiry lies ahead, so it can be called at any
  // time. Otherwise it sets the next expiry first, then draws the quests and the reward from it.
  DailyQuestSaveData* record = Record();
  const DailyQuestSettings* settings = Settings();
  const Quests::DailyQuestContainer* container = Container();
  if (!record) return;
  if (!settings || !container) {
    ReportOnce("The configuration has no daily-quest settings or container; no daily quests are drawn");
    return;
  }
  const std::int64_t period = Period();
  const std::int64_t now = Now();
  // An empty list passes this test, so an empty set also stands until its expiry.
  const bool readable = std::all_of(record->questList.begin(), record->questList.end(),
                                    [](const std::shared_ptr<DailyQuest>& q) { return q && !q->questID.empty() && q->data; });
  const std::optional<std::int64_t> expiry = StoredTime::TrustedExpiry(record->nextRefreshTime, now, period);
  if (readable && expiry && now < *expiry) return;
  // The next expiry divides by the period, so 0 has to stop here. With an old expiry of 1000, a
  // period of 100 and now at 1250, (250 / 100 + 1) * 100 = 300 gives 1300; with now at exactly
  // 1000 it gives 1100.
  if (period <= 0) {
    ReportOnce("The daily quests' refresh period (dailyRefreshTime) is 0 s; no new set is drawn");
    return;
  }

  // The next expiry keeps to the grid of periods from the old one: the first point after now.
  if (readable && expiry)
    record->nextRefreshTime = *expiry + ((now - *expiry) / period + 1) * period;
  else
    record->nextRefreshTime = now + period;

  // The new expiry must already be in the record, since Draw takes its seed from it. Finished
  // quests that were not claimed go with the old set and are not paid here.
  record->questList.clear();
  for (const Quests::DailyQuestData* entry : container->Items) {
    // Quests that are always available come first, and all of them are taken, even if they alone
    // exceed dailyQuestCount.
    if (!entry || !entry->AlwaysAvailable) continue;
    auto quest = std::make_shared<DailyQuest>();
    quest->questID = entry->ID;
    quest->data = entry;
    // A login quest starts at its target and can be claimed straight away; none of the event
    // handlers below counts this type.
    quest->progress = entry->type == DailyQuestType::LOGIN ? entry->questParameters.targetCount : 0;
    record->questList.push_back(std::move(quest));
  }
  std::vector<const Quests::DailyQuestData*> pool;
  for (const Quests::DailyQuestData* entry : container->Items)
    if (entry && !entry->AlwaysAvailable) pool.push_back(entry);
  // The quests already in the set use up places. With 2 of them and a dailyQuestCount of 5, i runs
  // from 2 to 4 and three quests come from the pool, with draw numbers 4, 5 and 6.
  for (int i = static_cast<int>(record->questList.size()); i < settings->dailyQuestCount; ++i) {
    if (pool.empty()) {
      ReportOnce("The daily-quest pool has fewer quests than a set holds (dailyQuestCount " +
                 std::to_string(settings->dailyQuestCount) + "); the set is drawn shorter");
      break;
    }
    const Quests::DailyQuestData* picked = pool[static_cast<std::size_t>(Draw(*record, static_cast<int>(pool.size()), 2 + i))];
    auto quest = std::make_shared<DailyQuest>();
    quest->questID = picked->ID;
    quest->data = picked;
    record->questList.push_back(std::move(quest));
    // Taken out of the pool so that the set cannot hold the same entry twice.
    pool.erase(std::find(pool.begin(), pool.end(), picked));
  }

  // The reward is drawn before the set is announced, so every view redraws the new set whole.
  DrawAllCompletedReward(*record);
  record->allCompletedRewardClaimed = false;
  // The flags still describe the old set until this call, so it comes before the views are told.
  CheckClaimableDailies();
  GameAction::RefreshDailyUI.Invoke();
  Save();
}

// ---------------------------------------------------------------- counting
bool DailyQuestManager::CountingAllowed() const {
  // Without loaded player data nothing is counted, and events that arrive until then are not made
  // up for later.
  const auto* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->playerData()) return false;
  // With the tutorials switched off every tutorial counts as done, the collection's as well.
  return prefs->playerData()->_collectionTutorialShown || !LoadedTuning().showTutorial();
}

// Adds the amount to each unfinished quest of the type, so one event can move several. The
// currency matters for GET_CURRENCY only; the other handlers leave it at its default.
void DailyQuestManager::Count(DailyQuestType type, long long amount, CurrencyType currency) {
  if (!CountingAllowed()) return;
  DailyQuestSaveData* record = Record();
  if (!record) return;
  for (const auto& quest : record->questList) {
    if (!quest || !quest->data || quest->data->type != type) continue;
    const int target = Target(*quest);
    // A quest at its target is left alone, so DailyTaskFinished is sent once for each quest, on
    // the step that reaches the target.
    if (quest->progress >= target) continue;
    if (type == DailyQuestType::GET_CURRENCY && quest->data->questParameters.currencyType != currency) continue;
    // Added wide, so a big gain cannot wrap round past the target.
    const long long progress = static_cast<long long>(quest->progress) + amount;
    if (progress >= target) {
      // Capped at the target: 95 of 100 plus 20 is stored as 100, not 115.
      quest->progress = target;
      GameAction::DailyTaskFinished.Invoke();
    } else {
      // Narrowing back cannot overflow upwards, as the value is below a target that is itself an
      // int.
      quest->progress = static_cast<int>(progress);
    }
  }
  CheckClaimableDailies();
  GameAction::RefreshDailyUI.Invoke();
  Save();
}

void DailyQuestManager::OnItemMerged(const Item*, const Item*, ITileManager*) { Count(DailyQuestType::MERGE_AMOUNT, 1); }

void DailyQuestManager::OnCurrencyAdded(CurrencyType currencyType, int amount) {
  Count(DailyQuestType::GET_CURRENCY, amount, currencyType);
}

// CompleteDailyQuest sends this event itself, so claiming one quest moves the quests that count
// claims.
void DailyQuestManager::OnDailyCompleted() { Count(DailyQuestType::COMPLETE_DAILIES, 1); }

void DailyQuestManager::OnMinigamePlayed() { Count(DailyQuestType::MINIGAME_PLAYS, 1); }

void DailyQuestManager::OnBagTapped(const Item*, UIBag*) { Count(DailyQuestType::BAG_TAPS, 1); }

void DailyQuestManager::OnQuestItemsGiving() { Count(DailyQuestType::QUEST_HAND_INS, 1); }

void DailyQuestManager::OnShopItemBought(std::string itemId) {
  // The watch-ad quest's own ad is its quest's progress, not a purchase.
  const DailyQuestSettings* settings = Settings();
  if (settings && settings->dailyClaimAdShopItem && settings->dailyClaimAdShopItem->itemID() == itemId) return;
  // A pack announces itself and then each thing it holds: one purchase.
  if (IsPackContent(itemId)) return;
  Count(DailyQuestType::SHOP_PURCHASES, 1);
}

bool DailyQuestManager::IsPackContent(const std::string& itemId) {
  // The IDs are collected from the offer's packs on the first question and kept, so later
  // purchases need only a look-up in the set.
  if (!packContentKnown_) {
    packContentKnown_ = true;
    const auto* root = Root();
    if (const ShopOffer* offer = root ? root->ShopOffer() : nullptr)
      for (const ShopItem* item : offer->AllShopItems)
        if (const auto* pack = dynamic_cast<const ShopItemPack*>(item))
          for (const ShopItem* content : pack->items())
            if (content) packContent_.insert(content->itemID());
  }
  return packContent_.count(itemId) > 0;
}

void DailyQuestManager::CheckClaimableDailies() {
  // Starts from "all done" and looks for a quest that says otherwise. With no record or an empty
  // set it therefore stays true, which is why ClaimAllDailiesDone tests for an empty set itself.
  allDailiesDone = true;
  dailyRewardAvailable = false;
  DailyQuestSaveData* record = Record();
  if (!record) return;
  for (const auto& quest : record->questList) {
    if (!quest || quest->claimed) continue;
    allDailiesDone = false;
    // Tells of a finished quest waiting to be claimed; the all-done reward has no part in this
    // flag.
    if (IsFinished(*quest)) dailyRewardAvailable = true;
  }
}

// ---------------------------------------------------------------- claims
void DailyQuestManager::CompleteDailyQuest(DailyQuest& quest) {
  // Refuses a quest of another set, one already claimed and one not finished, in that order, and
  // changes nothing in those cases. The fastDailies cheat lifts only the last of the three.
  DailyQuestSaveData* record = Record();
  if (!record) return;
  const std::string name = quest.data ? quest.data->Name : quest.questID;
  if (!InCurrentSet(*record, quest)) {
    Logger::LogWarning(this, "Tried to complete a daily quest of an earlier set: " + name + "!");
    return;
  }
  if (quest.claimed) {
    Logger::LogWarning(this, "Tried to complete a daily quest that is already claimed: " + name + "!");
    return;
  }
  if (!IsFinished(quest) && !Game::Debugging::CheatsManager::fastDailies()) {
    Logger::LogWarning(this, "Tried to complete an unfinished daily quest: " + name + "!");
    return;
  }
  // Marked before paying, so whatever the payment sets off already finds the quest claimed and a
  // second call is refused.
  quest.claimed = true;
  if (quest.data) Pay(quest.data->reward, "The daily quest " + name);

  // Brings allDailiesDone up to date for the analytics below, which report the whole set on the
  // claim that completes it.
  CheckClaimableDailies();
  if (auto* analytics = AnalyticsController::Instance()) {
    if (allDailiesDone) analytics->OnAllDailiesCompleted();
    if (quest.data && quest.data->reward.Currency())
      analytics->OnDailyQuestClaimed(quest.data->Name, quest.data->type, quest.data->reward.Currency()->Type,
                                     quest.data->reward.CurrencyValue());
    else
      Logger::LogError(this, "The daily quest " + name + " pays no currency; its claim sends no analytics event");
  }
  GameAction::RefreshDailyUI.Invoke();
  // Comes back through OnDailyCompleted and can finish a quest that counts claims. The views are
  // refreshed again after it, so they show that progress too.
  GameAction::CompleteDaily.Invoke();
  GameAction::RefreshDailyUI.Invoke();
  Save();
}

// Pays the reward for the whole set, once, when every quest in it is claimed; finished is not
// enough. In any other case it returns without a message.
void DailyQuestManager::ClaimAllDailiesDone() {
  DailyQuestSaveData* record = Record();
  if (!record || record->allCompletedRewardClaimed) return;
  // An empty set has nothing done to reward.
  if (record->questList.empty()) return;
  for (const auto& quest : record->questList)
    if (!quest || !quest->claimed) return;
  // Holding its own share keeps the reward alive through the payment and the analytics call.
  const std::shared_ptr<Rewards::Reward> reward = record->allCompletedReward;
  if (reward) Pay(*reward, "The daily quests' all-done reward");
  // Set even when there was no reward to pay, so the set is closed and the missing reward is
  // logged once, not on every try.
  record->allCompletedRewardClaimed = true;
  if (auto* analytics = AnalyticsController::Instance()) {
    if (reward)
      analytics->OnAllDailiesClaimed(*reward);
    else
      Logger::LogError(this, "The daily quests' all-done reward is none; its claim sends no analytics event");
  }
  CheckClaimableDailies();
  GameAction::RefreshDailyUI.Invoke();
  // Writes the claimed mark to the file, so the reward is not offered again after a restart.
  Save();
}
