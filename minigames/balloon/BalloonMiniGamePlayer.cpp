/*
 * Turns swipes and arrow keys into lane changes and passes objects near the catch point to the
 * items manager. While the game runs, a frame first reads input and then looks for catches, and a
 * paused or missing game stops both. A lane change moves the lane index at once and lets tweens
 * bring the picture after it. A new run puts the index and the position back to lane 1.
 */
#include "minigames/balloon/BalloonMiniGamePlayer.h"

#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "minigames/balloon/BalloonMiniGameItem.h"
#include "minigames/balloon/BalloonMiniGameItemsManager.h"
#include "minigames/balloon/BalloonMiniGameManager.h"

namespace Game::MiniGame::Balloon {

namespace {

PlayerData* Player() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->playerData().get() : nullptr;
}

}  // namespace

// Reads the flag before Start flips it, so this opening shows one character and the next one the
// other. Without player data the flag counts as false and zaphel is shown.
void BalloonMiniGamePlayer::Awake() {
  const PlayerData* player = Player();
  const bool isMirel = player && player->_isMirelEvent;
  if (mirel) mirel->SetActive(isMirel);
  if (zaphel) zaphel->SetActive(!isMirel);
}

void BalloonMiniGamePlayer::Start() {
  // Called directly as well, so the character stands on its lane before the game raises its first
  // start.
  OnGameStarted();
  if (auto* game = BalloonMiniGameManager::Current()) {
    game->OnGameStarted.Add(this, &BalloonMiniGamePlayer::OnGameStarted);
    subscribed_ = true;
  }
  // Stored with the next write of the player file, normally the one that starts the run.
  if (PlayerData* player = Player()) player->_isMirelEvent = !player->_isMirelEvent;
}

void BalloonMiniGamePlayer::OnDestroy() {
  if (!subscribed_) return;
  // Current() is used because Instance could make a new manager while the old one is being torn
  // down.
  if (auto* game = BalloonMiniGameManager::Current()) game->OnGameStarted.Remove(this, &BalloonMiniGamePlayer::OnGameStarted);
  subscribed_ = false;
}

void BalloonMiniGamePlayer::OnGameStarted() {
  currentIndexPosition = 1;
  if (positions.size() > 1 && positions[1]) {
    // A lane move still running would pull the character off lane 1 again after the position is
    // set.
    moveTween_.Kill();
    transform()->SetPosition(positions[1]->position());
  }
}

void BalloonMiniGamePlayer::Update() {
  auto* game = BalloonMiniGameManager::Current();
  if (!game || game->IsPaused) return;
  // A second to see the field before the first swipe counts; once an opening, not per run.
  if (counter < 1.0f) {
    counter += engine::Time::deltaTime();
    return;
  }
  ManageInput();
  ManageItems();
}

// Only the x of the first finger's start and end counts, with no minimum length: from 400 to 390
// is a left turn, and an equal x is a tap that does nothing.
void BalloonMiniGamePlayer::ManageInput() {
  if (engine::Input::touchCount() > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
      startTouchPosition = touch.position;
    } else if (touch.phase == engine::TouchPhase::Ended) {
      endTouchPosition = touch.position;
      if (endTouchPosition.x < startTouchPosition.x) MakeTurn(false);
      else if (endTouchPosition.x > startTouchPosition.x) MakeTurn(true);
    }
  }
  // The arrow keys are the desktop's swipes.
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) MakeTurn(false);
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) MakeTurn(true);
}

void BalloonMiniGamePlayer::ManageItems() {
  auto* game = BalloonMiniGameManager::Current();
  if (!itemsManager || !catchPoint || !game) return;
  const engine::Vec3 at = catchPoint->position();
  // Distances are compared squared, which saves a root. With a reach of 150 the limit is 22500, so
  // an object 90 across and 120 up, exactly 150 away, is not yet caught.
  const float reach = distaceToCatch * distaceToCatch;
  // A copy: a catch takes the object off the list.
  const auto onScreen = itemsManager->CurrentItemsOnScreen();
  for (const auto& item : onScreen) {
    // The run that ended with an earlier catch of this frame catches nothing more.
    if (game->IsPaused) return;
    if (!item || !item->gameObject()->activeInHierarchy()) continue;
    const engine::Vec3 p = item->transform()->position();
    const float dx = p.x - at.x, dy = p.y - at.y;
    if (dx * dx + dy * dy < reach) itemsManager->HitItem(item.get());
  }
}

void BalloonMiniGamePlayer::MakeTurn(bool right) {
  // At the outermost lane the swipe is dropped whole, with no tilt and no event.
  if (!ChangePosition(right)) return;
  MakeTurnAnimation(right ? _rightTurnSettings : _leftTurnSettings);
  (right ? OnRight : OnLeft).Invoke();
}

bool BalloonMiniGamePlayer::ChangePosition(bool onRight) {
  const int lanes = static_cast<int>(positions.size());
  if (onRight) {
    if (currentIndexPosition >= lanes - 1) return false;
    currentIndexPosition += 1;
  } else {
    if (currentIndexPosition <= 0) return false;
    currentIndexPosition -= 1;
  }
  // The index is already the new lane while the character still glides, so a quick second swipe
  // counts from there.
  const auto& lane = positions[static_cast<std::size_t>(currentIndexPosition)];
  if (lane) moveTween_ = engine::tween::DOMove(*transform(), lane->position(), moveDuration).SetTarget(this);
  return true;
}

void BalloonMiniGamePlayer::MakeTurnAnimation(const TurnSettings& settings) {
  if (!_moveTarget) return;
  // Both tweens turn the same target, so an old one left running would fight the new tilt.
  _turnTween.Kill();
  _returnTween.Kill();
  engine::Ref<BalloonMiniGamePlayer> self = this;
  _turnTween = engine::tween::DOLocalRotate(*_moveTarget, settings.Rotation, settings.Time, settings.RotationMode)
                   .SetEase(settings.Ease)
                   .SetTarget(this)
                   .OnComplete([self] {
                     // The character may be gone by the time the tilt ends, hence the check before
                     // its fields are read.
                     if (!self || !self->_moveTarget) return;
                     const TurnSettings& back = self->_returnSettings;
                     self->_returnTween =
                         engine::tween::DOLocalRotate(*self->_moveTarget, back.Rotation, back.Time, back.RotationMode)
                             .SetEase(back.Ease)
                             .SetTarget(self.get());
                   });
}

}  // namespace Game::MiniGame::Balloon
