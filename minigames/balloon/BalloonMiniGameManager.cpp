/*
 * Keeps the score of a balloon run: level, collected items, lives, stars and the endless stretch
 * after the last normal level. Hits arrive through AssignTargetItem, CorrectHit and IncorrectHit
 * and leave as HUD updates, sounds, currency and events. Waking shows the start popup, StartGame
 * begins the first run, a game over pauses it and shows the lives popup, and AddLifeAndUnPause
 * begins again. Levels count from 0 here but from 1 on the HUD and in the log. While IsPaused is
 * set, no hit counts.
 */
#include "minigames/balloon/BalloonMiniGameManager.h"

#include <algorithm>
#include <string>

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/GameData.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/ShopItem.h"
#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/balloon/ui/BallonMiniGameHUD.h"
#include "minigames/balloon/ui/UI_ShopItemBalloonMinigame.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "shop/AnalyticsController.h"

namespace Game::MiniGame::Balloon {

namespace {

// The game open in this engine: one at a time.
struct OpenGame {
  engine::Ref<BalloonMiniGameManager> game;
};

const GameWindow::DatabaseReferences* Root() {
  auto* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}

PlayerData* Player() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->playerData().get() : nullptr;
}

engine::SpritePtr CurrencyIcon(CurrencyType type) {
  const auto* root = Root();
  if (!root || !root->CurrencyContainer()) return nullptr;
  for (const Currency* currency : root->CurrencyContainer()->Items)
    if (currency && currency->Type == type) return currency->Icon;
  return nullptr;
}

void AddCurrency(const BalloonMiniGameSettings::RewardData& reward) {
  if (auto* currencies = Currencies::CurrencyManager::Instance()) currencies->AddCurrency(reward.type, reward.amount);
}

}  // namespace

BalloonMiniGameManager* BalloonMiniGameManager::Current() {
  auto& open = engine::Engine::Current().Service<OpenGame>().game;
  // A game queued for destruction still exists for a while but already counts as closed, so a new
  // one can take its place.
  if (open && !open->gameObject()->IsDestroyQueued()) return open.get();
  // The game's own parts may wake before its root does.
  auto* found = engine::FindObjectOfType<BalloonMiniGameManager>();
  return found && !found->gameObject()->IsDestroyQueued() ? found : nullptr;
}

const Worlds::World* BalloonMiniGameManager::CurrentWorld() {
  // A running room decides the world; the world in the player's save serves only when there is no
  // room.
  if (auto* room = GamePlay::GameManager::Instance.get()) return room->CurrentWorld();
  const PlayerData* player = Player();
  return player ? player->GetCurrentWorld(Root()) : nullptr;
}

void BalloonMiniGameManager::Awake() {
  auto& open = engine::Engine::Current().Service<OpenGame>().game;
  if (open && open.get() != this && !open->gameObject()->IsDestroyQueued()) {
    // A second press of the game's button while it is open: the open game stays, alone.
    Logger::LogWarning(this, "The balloon game is open already; a second one does not open");
    // Tells OnDestroy to do nothing for this copy. Without the flag, its end would switch to the
    // world's music while the first game is still being played.
    closedAsSecond_ = true;
    engine::Object::Destroy(gameObject());
    return;
  }
  open = this;
  _canvas = GetComponent<engine::Canvas>();
  Setup();
}

void BalloonMiniGameManager::OnDestroy() {
  if (closedAsSecond_) return;
  auto& open = engine::Engine::Current().Service<OpenGame>().game;
  // A newer game may have registered while this one waited for its destruction, and its entry must
  // stay.
  if (open.get() == this) open = nullptr;
  // Back to the music of the world the player is in.
  AudioType music = static_cast<AudioType>(0);
  const auto* root = Root();
  const Worlds::World* world = CurrentWorld();
  if (root && root->DataContainer())
    for (const auto& entry : root->DataContainer()->worldsMusics())
      if (entry.World == world) {
        music = entry.AudioType;
        break;
      }
  PlaySound(music);
}

engine::RectTransform* BalloonMiniGameManager::ParticlesParent() const { return particlesParent.get(); }

void BalloonMiniGameManager::PlaySound(AudioType type) const {
  if (auto* audio = AudioController::instance()) audio->UseSound(type);
}

void BalloonMiniGameManager::Setup() {
  if (_canvas) _canvas->SetEnabled(true);
  // Comes before the HUD calls, because FillRatio divides by maxLevel.
  SetMaxLevel();
  if (miniGameHUD) {
    miniGameHUD->ChangeLevel(currentLevel + 1, GoalOf(currentLevel));
    miniGameHUD->UpdateFill(FillRatio(currentLevel));
  }
  PlaySound(audioData.music);
  Logger::LogInfo(this, "The balloon game opens with " + std::to_string(maxLevel + 1) + " normal levels");
  ShowStartGamePopup();
}

void BalloonMiniGameManager::SetMaxLevel() {
  const auto* root = Root();
  const Worlds::World* world = CurrentWorld();
  if (!root || !root->ItemCategoryContainer()) return;
  for (const ItemCategory* chain : root->ItemCategoryContainer()->Items) {
    if (!chain || chain->AssociatedWorld() != world || chain->ItemType() != ItemType::BASIC) continue;
    // Levels are indexes into the chains, and a chain's last entry is left out because nothing
    // follows it to merge into. Chains of 5 and 8 entries give 3 and 6; the larger wins, so levels
    // 0 to 6 are normal, and the short chain supplies items up to level 3.
    maxLevel = std::max(maxLevel, static_cast<int>(chain->ItemInCategories().size()) - 2);
  }
}

// Levels beyond the list reuse its last goal: with goals 3, 5 and 8, level 7 asks for 8. An empty
// list asks for one item.
int BalloonMiniGameManager::GoalOf(int level) const {
  if (itemsToCollectOnLevel.empty()) return 1;
  return itemsToCollectOnLevel[static_cast<std::size_t>(
      std::clamp(level, 0, static_cast<int>(itemsToCollectOnLevel.size()) - 1))];
}

float BalloonMiniGameManager::FillRatio(int levels) const {
  // With a maxLevel of 0 there is nothing to divide by, so the bar is empty before the only normal
  // level is done and full after it. Otherwise 3 levels done with a maxLevel of 6 give 0.5.
  if (maxLevel <= 0) return levels > 0 ? 1.0f : 0.0f;
  return static_cast<float>(levels) / static_cast<float>(maxLevel);
}

// The last tier in list order that the count reaches wins, so tiers belong in rising order of
// minPanelShows. With tiers at 0, 3 and 10, a count of 5 picks the tier at 3.
const ShopItem* BalloonMiniGameManager::GetShopItem(const std::vector<HardCurrencyCostData>& tiers, int count) {
  const HardCurrencyCostData* chosen = nullptr;
  for (const auto& tier : tiers)
    if (tier.minPanelShows <= count) chosen = &tier;
  // No tier reaches down to this count: the cheapest start there is.
  if (!chosen)
    for (const auto& tier : tiers)
      if (!chosen || tier.minPanelShows < chosen->minPanelShows) chosen = &tier;
  return chosen ? chosen->item : nullptr;
}

void BalloonMiniGameManager::SetUpButtons(ShopButtonsData& data, int count, const char* popup) {
  const ShopItem* tier = GetShopItem(data.hardCurrencyCosts, count);
  if (!tier)
    Logger::LogError(this, std::string("The ") + popup +
                               " popup has no price tier to sell; its button buys nothing. Give the balloon game's "
                               "settings a tier with minPanelShows 0.");
  const std::size_t costs = tier ? tier->shopCost().GetCostList(0).size() : 0;
  // Free means an empty cost list, not a price of zero. A missing tier counts as free too, so the
  // free button then shows and is set up with null.
  const bool free = costs == 0;
  if (data.freeButton) data.freeButton->gameObject()->SetActive(free);
  if (data.hardButton) data.hardButton->gameObject()->SetActive(!free);
  if (data.adButton) data.adButton->gameObject()->SetActive(!free);
  if (free) {
    if (data.freeButton) data.freeButton->Setup(tier);
  } else {
    if (data.hardButton) data.hardButton->Setup(tier);
    if (data.adButton) data.adButton->Setup(data.adShopItem);
  }
}

void BalloonMiniGameManager::ShowStartGamePopup() {
  const PlayerData* player = Player();
  // The number of runs started so far picks the price tier; without a player it counts as 0.
  SetUpButtons(startGameButtonsData, player ? player->_PlayedEventAmount : 0, "start");
  if (miniGameHUD) miniGameHUD->ShowStartGamePopup();
}

void BalloonMiniGameManager::ShowNoLifePopup() {
  const PlayerData* player = Player();
  SetUpButtons(lifesButtonsData, player ? player->_EventRestoreLifeAmount : 0, "lives");
  if (miniGameHUD) miniGameHUD->ShowNoLifePopup(0, 0);
}

void BalloonMiniGameManager::StartGame() {
  // Both start buttons and a late rewarded ad may ask; one run starts.
  if (runStarted_) return;
  // Stays set after a game over, so later runs of this open game come from AddLifeAndUnPause.
  runStarted_ = true;
  OnGameStarted.Invoke();
  if (PlayerData* player = Player()) {
    // Tested before the count goes up, so analytics hears only of the player's first start.
    if (player->_PlayedEventAmount == 0)
      if (auto* analytics = AnalyticsController::Instance()) analytics->OnMinigameStarted();
    player->_PlayedEventAmount += 1;
    // The player came from this same singleton, so it needs no null check of its own.
    UserPreferences::Instance()->SavePlayerData();
  }
  OnStarted.Invoke();
  IsPaused = false;
  Logger::LogInfo(this, "The balloon game starts at level 1");
}

void BalloonMiniGameManager::AddLifeAndUnPause() {
  // Only a run that is over restarts: a second press, or an ad that ends after another button
  // restarted the game, does nothing.
  if (!runStarted_ || !IsPaused || lifes > 0) return;
  // The state is reset before the events go out, because the items manager reads the level and the
  // endless flag as soon as the game starts. Left for later, the reset would let it collect items
  // for the level the last run ended on.
  collectedStars = 0;
  collectedItems = 0;
  IsPaused = false;
  IsEndlessMode = false;
  currentLevel = 0;
  lifes = 3;
  endlessModeHardReward = 0;
  // The restart event must precede the start event: the first makes the items manager stop its
  // routines and clear the screen, the second launches new ones. Swapped, the new routines would
  // be stopped at once.
  OnGameRestarted.Invoke();
  OnGameStarted.Invoke();
  OnRestarted.Invoke();
  if (miniGameHUD) {
    miniGameHUD->ResetLifes();
    miniGameHUD->ChangeLevel(1, GoalOf(0));
    miniGameHUD->UpdateFill(0);
  }
  PlaySound(audioData.music);
  if (PlayerData* player = Player()) {
    // Raises the count that picks the price tier the next time the lives popup is shown.
    player->_EventRestoreLifeAmount += 1;
    UserPreferences::Instance()->SavePlayerData();
  }
  Logger::LogInfo(this, "The balloon game starts again at level 1");
}

void BalloonMiniGameManager::CloseMiniGame() { engine::Object::Destroy(gameObject()); }

void BalloonMiniGameManager::AssignTargetItem(const Item* item) {
  if (IsPaused) return;
  if (_isFirstPickUp) {
    _isFirstPickUp = false;
    OnFirstPickUpItem.Invoke();
  }
  OnTargetItemAssigned.Invoke();
  if (miniGameHUD) {
    const Item* result = item ? item->MergeItem() : nullptr;
    miniGameHUD->AssignTargetItem(item ? item->Icon() : nullptr, result ? result->Icon() : nullptr);
  }
  // The item that sets the target is also the first one collected, so a goal of 3 needs two more
  // of the same.
  CorrectHit();
}

void BalloonMiniGameManager::CorrectHit() {
  if (IsPaused) return;
  // The first item of a level raises no correct-hit event; AssignTargetItem has already announced
  // it as the target.
  if (collectedItems != 0) OnCorrectHit.Invoke();
  collectedItems += 1;
  PlaySound(audioData.collectItem);
  const int goal = IsEndlessMode ? endlessModeItemsToCollect : GoalOf(currentLevel);
  if (miniGameHUD) {
    miniGameHUD->CollectItem(collectedItems, goal);
    if (IsEndlessMode) miniGameHUD->UpdateFill(goal > 0 ? static_cast<float>(collectedItems) / static_cast<float>(goal) : 1.0f);
  }
  if (collectedItems < goal) return;

  Logger::LogInfo(this, "Level " + std::to_string(currentLevel + 1) + " of the balloon game is done");
  if (IsEndlessMode) {
    // Worked out before currentLevel goes up, so it is the goal of the level about to start. With
    // a base of 10, an increment of 2 and a maxLevel of 6, finishing level 7 sets 12 and finishing
    // level 8 sets 14.
    endlessModeItemsToCollect =
        endlessModeData.baseItemsToCollect + endlessModeData.incrementItemsPerLevel * (currentLevel - maxLevel);
    if (miniGameHUD) miniGameHUD->UpdateFill(0);
    // The reward for the finished level is paid before the next one is displayed, and both calls
    // depend on currentLevel not having moved yet.
    AddReward();
    SetNextRewardInEnedless();
  } else {
    if (miniGameHUD) miniGameHUD->UpdateFill(FillRatio(currentLevel + 1));
    TrySetStars();
  }
  // True once in a run, after the last normal level. The switch comes after TrySetStars, so that
  // level still pays its star reward, and the first endless level asks for the plain base amount.
  if (currentLevel == maxLevel) {
    IsEndlessMode = true;
    endlessModeItemsToCollect = endlessModeData.baseItemsToCollect;
    if (miniGameHUD) {
      miniGameHUD->UpdateFill(0);
      miniGameHUD->HideStars();
    }
    SetNextRewardInEnedless();
  }
  // Raised before the events, because the items manager reads the level in its handler to choose
  // the next items.
  currentLevel += 1;
  const int next = IsEndlessMode ? endlessModeItemsToCollect : GoalOf(currentLevel);
  OnLevelChanged.Invoke();
  OnLevelUp.Invoke();
  PlaySound(audioData.nextLevel);
  if (miniGameHUD) miniGameHUD->ChangeLevel(currentLevel + 1, next);
  collectedItems = 0;
}

void BalloonMiniGameManager::TrySetStars() {
  const int level = currentLevel;
  const int first = maxLevel / 3;
  const int second = static_cast<int>(static_cast<float>(maxLevel) / 3.0f * 2.0f);
  const int third = maxLevel;
  // Stars fall at about one third, two thirds and the end of the normal levels. A maxLevel of 7
  // gives levels 2, 4 (4.67 cut down) and 7. Where thresholds coincide, the level gives one star:
  // a maxLevel of 1 gives 0, 0 and 1, so two stars in all.
  if (level != first && level != second && level != third) return;
  collectedStars += 1;
  Logger::LogInfo(this, "Star " + std::to_string(collectedStars) + " of the balloon game is earned at level " +
                            std::to_string(level + 1));
  PlaySound(audioData.collectStar);
  AddReward();
  if (collectedStars == 1) OnFirstStarGet.Invoke();
  if (collectedStars == 2) OnSecondStarGet.Invoke();
  if (collectedStars == 3) OnThirdStarGet.Invoke();
}

void BalloonMiniGameManager::AddReward() {
  if (!IsEndlessMode) {
    // TrySetStars has already counted the new star, so star 1 takes entry 0.
    const int index = collectedStars - 1;
    if (index >= 0 && index < static_cast<int>(rewardToAddByStar.size()))
      for (const RewardData& reward : rewardToAddByStar[static_cast<std::size_t>(index)].rewardData) AddCurrency(reward);
    else
      Logger::LogError(this, "Star " + std::to_string(collectedStars) +
                                 " of the balloon game has no reward in its settings; it pays nothing");
    OnEnergyGet.Invoke();
    return;
  }
  // Odd levels pay the soft reward and even ones the hard. This must stay the opposite of the test
  // in SetNextRewardInEnedless, which runs one level earlier: finishing level 6 announces soft,
  // and finishing level 7 pays it.
  AddCurrency(currentLevel % 2 != 0 ? endlessModeData.rewardSoft : endlessModeData.rewardHard);
  OnEndlessModeRewardGet.Invoke();
}

void BalloonMiniGameManager::SetNextRewardInEnedless() {
  const bool soft = currentLevel % 2 == 0;
  const RewardData& reward = soft ? endlessModeData.rewardSoft : endlessModeData.rewardHard;
  if (!soft) endlessModeHardReward += endlessModeData.rewardHard.amount;
  if (miniGameHUD) miniGameHUD->SetEndlessModeNextLevelReward(CurrencyIcon(reward.type), reward.amount);
}

void BalloonMiniGameManager::IncorrectHit(bool isBomb) {
  // Once the run has ended nothing more is counted: one game over a run, never fewer than no lives.
  if (IsPaused || lifes <= 0) return;
  if (isBomb) {
    // A bomb takes all remaining lives at once, so the run ends whatever was left.
    lifes = 0;
    if (miniGameHUD) miniGameHUD->LostLife();
    PlaySound(audioData.bombCrash);
  } else {
    lifes -= 1;
    if (miniGameHUD) miniGameHUD->LostLife();
    // Raised for a wrong item only, even when it takes the last life; a bomb reaches listeners
    // through the game-over events.
    OnIncorrectHit.Invoke();
    PlaySound(audioData.lostLife);
  }
  if (lifes > 0) return;
  GameOver();
}

void BalloonMiniGameManager::GameOver() {
  OnStopped.Invoke();
  // Stops the falling and the counting of hits. Together with the lives at 0, it is also what lets
  // AddLifeAndUnPause start a new run.
  IsPaused = true;
  if (auto* audio = AudioController::instance()) audio->StopSound(audioData.music);
  // Analytics receives the level counted from 0, one less than the number in the log line below.
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnMinigameDeath(currentLevel);
  Logger::LogInfo(this, "The balloon game is over at level " + std::to_string(currentLevel + 1) + " with " +
                            std::to_string(collectedStars) + " stars");
  GameAction::DailyPlayedMinigame.Invoke();
  ShowNoLifePopup();
  // Raised at every game over, including one where wrong items used up the lives.
  OnBombHit.Invoke();
}

}  // namespace Game::MiniGame::Balloon
