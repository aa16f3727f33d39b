/*
 * Turns the balloon game's numbers and sprites into what the player sees. Awake picks one of the
 * two characters from the player record, and that choice steers the later calls for lives and for
 * the head on the bar through PlayingLifes and PlayingHead. The level, the catch count and the
 * goal aren't stored here: the caller passes them in with each change. Widget references are
 * tested before use, so a display built without one simply leaves it out.
 */
#include "minigames/balloon/ui/BallonMiniGameHUD.h"

#include <algorithm>
#include <string>

#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "minigames/balloon/ui/BalloonMiniGamePanel.h"
#include "minigames/balloon/ui/UI_BalloonMiniGameLife.h"

namespace Game::MiniGame::Balloon {

// With no preferences or no player data isMirel turns false, whatever the field's default, and
// Zaphel's head is shown.
void BallonMiniGameHUD::Awake() {
  auto* prefs = UserPreferences::Instance();
  isMirel = prefs && prefs->playerData() && prefs->playerData()->_isMirelEvent;
  if (dogData.mirelHead) dogData.mirelHead->gameObject()->SetActive(isMirel);
  if (dogData.zaphelHead) dogData.zaphelHead->gameObject()->SetActive(!isMirel);
  for (std::size_t i = 0; i < dogData.mirelLifes.size(); ++i) {
    if (dogData.mirelLifes[i]) dogData.mirelLifes[i]->OnSetup(isMirel);
    if (i < dogData.zaphelLifes.size() && dogData.zaphelLifes[i]) dogData.zaphelLifes[i]->OnSetup(!isMirel);
  }
}

std::vector<engine::Ref<UI_BalloonMiniGameLife>>& BallonMiniGameHUD::PlayingLifes() {
  return isMirel ? dogData.mirelLifes : dogData.zaphelLifes;
}

engine::Transform* BallonMiniGameHUD::PlayingHead() const {
  return isMirel ? dogData.mirelHead.get() : dogData.zaphelHead.get();
}

// A null sprite hides its picture's object, which is how ChangeLevel clears both.
void BallonMiniGameHUD::AssignTargetItem(const engine::SpritePtr& target, const engine::SpritePtr& result) {
  if (targetItem) {
    targetItem->gameObject()->SetActive(target != nullptr);
    targetItem->SetSprite(target);
  }
  if (resultItem) {
    resultItem->gameObject()->SetActive(result != nullptr);
    resultItem->SetSprite(result);
  }
}

// A goal of 12 reads "0/12". The target pictures are wiped here, so AssignTargetItem has to follow
// this call, not precede it.
void BallonMiniGameHUD::ChangeLevel(int level, int goal) {
  if (levelText) levelText->SetText(std::to_string(level));
  if (collectedItemsText) collectedItemsText->SetText(engine::Format("0/{0}", goal));
  AssignTargetItem(nullptr, nullptr);
}

void BallonMiniGameHUD::CollectItem(int caught, int goal) {
  if (collectedItemsText) collectedItemsText->SetText(engine::Format("{0}/{1}", caught, goal));
}

void BallonMiniGameHUD::LostLife() {
  // A second game over in one frame finds every icon lost already and marks nothing.
  for (auto& life : PlayingLifes())
    if (life && !life->IsLost()) {
      // One icon a call, in list order: with the first already lost, the second goes.
      life->OnLifeLost();
      return;
    }
}

void BallonMiniGameHUD::ResetLifes() {
  auto& lifes = PlayingLifes();
  // The second bound keeps the index inside the playing list when it is the shorter one.
  for (std::size_t i = 0; i < dogData.mirelLifes.size() && i < lifes.size(); ++i)
    if (lifes[i]) lifes[i]->OnReset();
}

void BallonMiniGameHUD::UpdateFill(float ratio) {
  if (fill) fill->SetFillAmount(ratio);
  engine::Transform* head = PlayingHead();
  if (!head || fillEdges.size() < 2 || !fillEdges[0] || !fillEdges[1]) return;
  // Only the head is clamped; the fill gets the ratio as it came. With edges at x -200 and 200, a
  // ratio of 0.25 puts the head at -100, and 1.2 leaves it at 200.
  const float t = std::clamp(ratio, 0.0f, 1.0f);
  const engine::Vec3 a = fillEdges[0]->position(), b = fillEdges[1]->position();
  head->SetPosition({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
}

void BallonMiniGameHUD::HideStars() {
  if (stars) stars->SetActive(false);
  if (endlessRewardTransform) endlessRewardTransform->SetActive(true);
}

void BallonMiniGameHUD::SetEndlessModeNextLevelReward(const engine::SpritePtr& icon, int amount) {
  if (endlessCurrencyRewardIcon) endlessCurrencyRewardIcon->SetSprite(icon);
  if (endlessCurrencyRewardText) endlessCurrencyRewardText->SetText(engine::Format("+{0}", amount));
}

void BallonMiniGameHUD::ShowStartGamePopup() {
  if (startPanel) startPanel->Show();
}

// Both numbers are ignored: LifesBalloonMiniGamePanel reads the run's result from the game manager
// itself.
void BallonMiniGameHUD::ShowNoLifePopup(int, int) {
  if (lifePanel) lifePanel->Show();
}

}  // namespace Game::MiniGame::Balloon
