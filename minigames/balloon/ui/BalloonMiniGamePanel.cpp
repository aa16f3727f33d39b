/*
 * Opens and closes the balloon popups and works out the reward figures they show. Both overrides
 * of Show run the base one first, which activates the object and fires ShowEvents, and then read
 * the rewards from the current game manager. Without a manager the popup is still open, with its
 * figures untouched. Hide only fires its callbacks; Close is what switches the object off.
 */
#include "minigames/balloon/ui/BalloonMiniGamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "minigames/balloon/BalloonMiniGameManager.h"

namespace Game::MiniGame::Balloon {

namespace {

// Only a star's first reward entry counts; a star with none pays 0.
int FirstAmount(const BalloonMiniGameManager::RewardDatas& star) {
  return star.rewardData.empty() ? 0 : star.rewardData.front().amount;
}

}  // namespace

void BalloonMiniGamePanel::Show() {
  gameObject()->SetActive(true);
  ShowEvents.Invoke();
}

void BalloonMiniGamePanel::Hide() { HideEvents.Invoke(); }

void BalloonMiniGamePanel::Close() { gameObject()->SetActive(false); }

void StartBalloonMiniGamePanel::Show() {
  BalloonMiniGamePanel::Show();
  auto* game = BalloonMiniGameManager::Current();
  if (!game) return;
  const auto& rewards = game->RewardToAddByStar();
  int sum = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i < rewards.size()) sum += FirstAmount(rewards[i]);
    // The sum runs on: rewards of 5, 10 and 20 read +5, +15 and +35. A text past the last reward
    // repeats the final sum.
    if (texts[i]) texts[i]->SetText(engine::Format("+{0}", sum));
  }
}

void LifesBalloonMiniGamePanel::Awake() {
  for (auto& star : stars)
    if (star) PopStar(star.get());
}

void LifesBalloonMiniGamePanel::PopStar(engine::GameObject* star) {
  // Starts from nothing so the star grows in; OutBack overshoots full size briefly before
  // settling. The tween is kept so Show can stop it.
  star->transform()->SetLocalScale({0, 0, 1});
  _starTweens.push_back(engine::tween::DOScale(*star->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack));
}

void LifesBalloonMiniGamePanel::Show() {
  BalloonMiniGamePanel::Show();
  auto* game = BalloonMiniGameManager::Current();
  if (!game) return;
  const auto& rewards = game->RewardToAddByStar();
  int sum = 0;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    engine::GameObject* star = i < stars.size() ? stars[i].get() : nullptr;
    // Stars not reached are hidden and add nothing: with two collected, rewards of 5, 10 and 20
    // give a prize of +15.
    if (static_cast<int>(i) >= game->CollectedStars()) {
      if (star) star->SetActive(false);
      continue;
    }
    if (star) {
      star->SetActive(true);
      // An earlier pop still running would fight the new one over the same scale.
      if (i < _starTweens.size()) _starTweens[i].Kill();
      star->transform()->SetLocalScale({0, 0, 1});
      auto tween = engine::tween::DOScale(*star->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
      if (i < _starTweens.size()) _starTweens[i] = tween;
    }
    sum += FirstAmount(rewards[i]);
  }
  if (prizeText) {
    prizeText->gameObject()->SetActive(sum != 0);
    prizeText->SetText(engine::Format("+{0}", sum));
  }
  if (energy) energy->SetActive(sum != 0);
  if (hard) hard->SetActive(game->IsEndlessMode);
  if (game->IsEndlessMode && hardText) hardText->SetText(engine::Format("+{0}", game->EndlessModeHardReward()));
}

}  // namespace Game::MiniGame::Balloon
