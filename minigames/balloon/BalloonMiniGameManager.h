#pragma once
// Game::MiniGame::Balloon::BalloonMiniGameManager: the rules and the run of the balloon game.
// Items of the current world's basic chains fall, the character catches them; the first catch of
// a level sets the level's target and every further catch must be that item. A wrong item costs
// a life, a bomb all three; enough catches finish the level, and the next level drops the items
// one step further along the chains. Stars at about a third, two thirds and the end of the
// normal levels pay currency; after the last normal level the game goes on for ever with growing
// goals, paying soft and hard currency in turn. A game over offers a full restart. The root
// component of the game's object: closing the game destroys it.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/database/content/BalloonMiniGameSettings.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Item;
class ShopItem;
namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine
namespace Worlds {
class World;
}

namespace Game::MiniGame::Balloon {

class BallonMiniGameHUD;
class UI_ShopItemBalloonMinigame;

class BalloonMiniGameManager : public Singleton<BalloonMiniGameManager> {
 public:
  using RewardData = BalloonMiniGameSettings::RewardData;
  using RewardDatas = BalloonMiniGameSettings::RewardDatas;
  using EndlessModeData = BalloonMiniGameSettings::EndlessModeData;
  using HardCurrencyCostData = BalloonMiniGameSettings::HardCurrencyCostData;
  using AudioData = BalloonMiniGameSettings::AudioData;
  // The buttons of one popup and the price tiers they sell in.
  struct ShopButtonsData {
    engine::Ref<UI_ShopItemBalloonMinigame> freeButton, hardButton, adButton;
    std::vector<HardCurrencyCostData> hardCurrencyCosts;
    const ShopItem* adShopItem = nullptr;
  };

  // A level is done and the next begins; the falling objects sweep the screen.
  engine::Event<> OnLevelChanged;
  // A run starts or restarts: spawning starts, the character goes back to its first lane.
  engine::Event<> OnGameStarted;
  // Raised first on a restart: the screen is cleared.
  engine::Event<> OnGameRestarted;
  // Presentation, wired by the builder.
  engine::ActionList OnCorrectHit, OnIncorrectHit, OnBombHit, OnStarted, OnRestarted, OnStopped, OnFirstPickUpItem,
      OnTargetItemAssigned, OnLevelUp, OnFirstStarGet, OnSecondStarGet, OnThirdStarGet, OnEnergyGet,
      OnEndlessModeRewardGet;

  engine::Ref<BallonMiniGameHUD> miniGameHUD;
  int currentLevel = 0;  // from 0; the display shows it plus 1
  int lifes = 3;
  int collectedItems = 0;
  std::vector<int> itemsToCollectOnLevel;
  std::vector<RewardDatas> rewardToAddByStar;
  EndlessModeData endlessModeData;
  ShopButtonsData startGameButtonsData;
  ShopButtonsData lifesButtonsData;
  AudioData audioData;
  engine::Ref<engine::RectTransform> particlesParent;
  // Nothing falls, moves, spawns or is caught.
  bool IsPaused = true;
  bool IsEndlessMode = false;
  int maxLevel = 0;  // the last normal level's index
  int collectedStars = 0;
  int endlessModeItemsToCollect = 0;
  int endlessModeHardReward = 0;  // the hard pay announced in this run's endless levels
  bool _isFirstPickUp = true;
  engine::Ref<engine::Canvas> _canvas;

  // The game open now, or none; unlike Instance it never makes one.
  static BalloonMiniGameManager* Current();

  // Takes the canvas and sets the game up at level 1 behind the start popup.
  void Awake() override;
  // The world's music again.
  void OnDestroy() override;

  void Setup();
  // The last normal level's index from the current world's basic chains.
  void SetMaxLevel();
  void ShowStartGamePopup();
  void ShowNoLifePopup();
  // The item of the last tier whose threshold `count` reaches; with none reached, the tier of the
  // smallest threshold; none for an empty list.
  static const ShopItem* GetShopItem(const std::vector<HardCurrencyCostData>& tiers, int count);

  // The first run of this opening; a second call does nothing.
  void StartGame();
  // A full restart after a game over; at any other time it does nothing.
  void AddLifeAndUnPause();
  void CloseMiniGame();

  // Catches, reported by the falling objects. None of them counts once the run has ended.
  void AssignTargetItem(const Item* item);
  void CorrectHit();
  void IncorrectHit(bool isBomb);

  void TrySetStars();
  void AddReward();
  void SetNextRewardInEnedless();

  int CurrentLevel() const { return currentLevel; }
  int MaxLevel() const { return maxLevel; }
  int CollectedStars() const { return collectedStars; }
  int EndlessModeHardReward() const { return endlessModeHardReward; }
  const std::vector<RewardDatas>& RewardToAddByStar() const { return rewardToAddByStar; }
  engine::RectTransform* ParticlesParent() const;

  // The goal of normal level `level` (the last one given for a level past the list's end).
  int GoalOf(int level) const;
  // How far the star bar is after `levels` completed normal levels; 0 and 1 when there is a
  // single normal level, so the bar never divides by 0.
  float FillRatio(int levels) const;
  // The world the game drops items of: the game room's, else the player record's.
  static const Worlds::World* CurrentWorld();
  // A run was started in this opening (the start popup is behind).
  bool RunStarted() const { return runStarted_; }

 private:
  void SetUpButtons(ShopButtonsData& data, int count, const char* popup);
  void GameOver();
  void PlaySound(AudioType type) const;
  bool runStarted_ = false;
  bool closedAsSecond_ = false;
};

}  // namespace Game::MiniGame::Balloon
