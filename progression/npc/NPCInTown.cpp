/*
 * Drives one town character's skeleton and keeps it in step with its coin bubble. SetupNPCWithSave
 * shares the save entry with the bubble, and OnTurn shows or hides both together. From then on
 * game events choose the animation: a full bubble starts a looping wave, while taken coins, new
 * furniture or a new world lead to a cheer. Each animation change clears the track first and then
 * queues, so the latest request wins.
 */
#include "progression/npc/NPCInTown.h"

#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "core/database/DataContainer.h"
#include "core/save/UserPreferences.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "progression/npc/BubbleCurrencyGeneration.h"

namespace Town {

namespace {

void PlaySound(AudioType type) {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

}  // namespace

void NPCInTown::Awake() {
  if (!_BubbleCurrencyGeneration) _BubbleCurrencyGeneration = gameObject()->GetComponentInChildren<Town::BubbleCurrencyGeneration>(true);
}

void NPCInTown::Start() {
  GameAction::NPCLeveledUp.Add(this, &NPCInTown::OnNPCLeveledUp);
  GameAction::OnFurnitureShown.Add(this, &NPCInTown::OnFurnitureShown);
  GameAction::NextWorldUnlocked.Add(this, &NPCInTown::OnNextWorldUnlocked);
  GameAction::OnNPCReadyToTake.Add(this, &NPCInTown::OnNPCReadyToTake);
  GameAction::OnNPCTaken.Add(this, &NPCInTown::OnNPCTaken);
  // OnDestroy removes the handlers only if this was set, as a character can be destroyed before
  // its Start has run.
  subscribed_ = true;
  if (isDog) StartRoutine(RandomIdleRoutine());
}

void NPCInTown::OnDestroy() {
  _SkeletonVisibilityColorTweener.Kill();
  if (!subscribed_) return;
  GameAction::NPCLeveledUp.Remove(this, &NPCInTown::OnNPCLeveledUp);
  GameAction::OnFurnitureShown.Remove(this, &NPCInTown::OnFurnitureShown);
  GameAction::NextWorldUnlocked.Remove(this, &NPCInTown::OnNextWorldUnlocked);
  GameAction::OnNPCReadyToTake.Remove(this, &NPCInTown::OnNPCReadyToTake);
  GameAction::OnNPCTaken.Remove(this, &NPCInTown::OnNPCTaken);
}

void NPCInTown::Update() {
  // Unscaled time keeps the skeleton moving at its normal pace when the game's time scale changes.
  if (_SkeletonAnimation) _SkeletonAnimation->Advance(engine::Time::unscaledDeltaTime());
}

void NPCInTown::SetupNPCWithSave(std::shared_ptr<NPCSave> npcSave) {
  _NPCSave = std::move(npcSave);
  if (_BubbleCurrencyGeneration) _BubbleCurrencyGeneration->Setup(_NPCSave);
  _IsSettedUp = true;
  // OnTurn clears the track and queues an idle, which would wipe out a wave started right here.
  // With the delay, the wave still plays if the character is shown within that half second.
  if (_NPCSave && _NPCSave->_ReadyToTake) Invoke([this] { Wave(); }, kWaveDelaySeconds);
}

void NPCInTown::OnTurn(bool value, bool immediately) {
  if (_SkeletonAnimation) {
    _SkeletonAnimation->ClearTrack();
    if (value) {
      // The skeleton's first idle-like animation, whatever the character calls it.
      std::string idle = _IdleAnimationName;
      // The first name containing "idle" wins, so the order of the skeleton's list decides
      // between, say, "idle" and "idle2". _IdleAnimationName serves as the fallback when none
      // matches.
      for (const auto& name : _SkeletonAnimation->AnimationNames())
        if (name.find("idle") != std::string::npos) {
          idle = name;
          break;
        }
      _SkeletonAnimation->AddAnimation(idle, true);
    }
  }
  _isVisible = value;
  if (_BubbleCurrencyGeneration) _BubbleCurrencyGeneration->OnShowHide(value, immediately);
  FadeTo(value ? 1.0f : 0.0f, immediately);
}

// Starts from the current colour and changes just the alpha, so a tint survives the fade. The
// running fade is stopped first, even for an immediate change, or it would go on overwriting the
// new value.
void NPCInTown::FadeTo(float alpha, bool immediately) {
  _SkeletonVisibilityColorTweener.Kill();
  if (!_SkeletonGraphic) return;
  engine::Color end = _SkeletonGraphic->color();
  end.a = alpha;
  if (immediately) {
    _SkeletonGraphic->SetColor(end);
    return;
  }
  _SkeletonVisibilityColorTweener = engine::tween::DOColor(*_SkeletonGraphic, end, kVisibilityFadeSeconds);
}

void NPCInTown::LevelUp() {
  if (!_NPCSave) return;
  // Raised before the refresh, because the bubble reads the level from the shared entry when it
  // builds its count.
  ++_NPCSave->_Level;
  if (_BubbleCurrencyGeneration) _BubbleCurrencyGeneration->RefreshOnLevelUp();
  if (auto* prefs = UserPreferences::Instance()) prefs->SaveNPC();
}

// This refreshes the text alone; the level itself is not changed here. The event reaches all
// subscribed characters, so each compares the NPC with its own.
void NPCInTown::OnNPCLeveledUp(const ::NPC* npc) {
  if (npc != _NPC || !_NPCSave || !_BubbleCurrencyGeneration) return;
  _BubbleCurrencyGeneration->RefreshOnLevelUp();
}

// The single play and the looping idle are queued together, so the character returns to idle
// without a callback.
void NPCInTown::PlayOnce(const std::string& name) {
  if (!_SkeletonAnimation) return;
  _SkeletonAnimation->SetToSetupPose();
  _SkeletonAnimation->ClearTrack();
  _SkeletonAnimation->AddAnimation(name, false);
  _SkeletonAnimation->AddAnimation(_IdleAnimationName, true);
}

// A looping cheer queues no idle after it and lasts until another call clears the track.
void NPCInTown::Cheer(bool loop) {
  if (_SkeletonAnimation) {
    _SkeletonAnimation->SetToSetupPose();
    _SkeletonAnimation->ClearTrack();
    _SkeletonAnimation->AddAnimation("happy", loop);
    if (!loop) _SkeletonAnimation->AddAnimation(_IdleAnimationName, true);
  }
  PlaySound(_HappySound);
  if (isDog && _isVisible && _StarsParticle) _StarsParticle->Play();
}

// Loops until the track is cleared, which the cheer for taken coins does.
void NPCInTown::Wave() {
  if (!_SkeletonAnimation) return;
  _SkeletonAnimation->ClearTrack();
  _SkeletonAnimation->AddAnimation("wave", true);
}

void NPCInTown::OnFurnitureShown(FurnitureInTown*) {
  Invoke([this] { Cheer(false); }, kFurnitureCheerDelaySeconds);
}

void NPCInTown::OnNextWorldUnlocked() { Cheer(true); }

void NPCInTown::OnNPCReadyToTake(const ::NPC* npc, engine::RectTransform*) {
  if (npc == _NPC) Wave();
}

void NPCInTown::OnNPCTaken(const ::NPC* npc) {
  if (npc == _NPC) Cheer(false);
}

engine::Routine NPCInTown::RandomIdleRoutine() {
  // The defaults live in the routine's own frame, so the reference to them stays valid across the
  // waits.
  const DataContainer defaults;
  const DataContainer& tuning = _DataContainer ? *_DataContainer : defaults;
  auto& random = engine::Engine::Current().random;
  float wait = random.Range(tuning.MinTimeToRandomAnimation(), tuning.MaxTimeToRandomAnimation());
  while (true) {
    // A timed wait, not a count of frames: the frame loop knows when it is due and a town at
    // rest needs no frames meanwhile.
    co_await engine::WaitForSeconds(wait);
    wait = random.Range(tuning.MinTimeToRandomAnimation(), tuning.MaxTimeToRandomAnimation());
    // Acts only during the plain idle, so a wave for a full bubble or a cheer is not cut short.
    // Skipping goes back to the timed wait, so the loop does not spin.
    if (!_SkeletonAnimation || _SkeletonAnimation->CurrentAnimation() != _IdleAnimationName) continue;
    const int r = random.Range(0, 100);
    // The two settings are upper bounds on one roll, not separate shares. With 30 and 60, a roll
    // of 0 to 30 plays idle2, 31 to 60 plays sleeping, and anything higher plays the wave.
    if (r <= tuning.Idle2Propability()) {
      PlayOnce("idle2");
    } else if (r <= tuning.SleepingPropability()) {
      PlayOnce("sleeping");
      if (_WakeUpParticle) _WakeUpParticle->Play();
    } else {
      PlayOnce("wave");
    }
  }
}

}  // namespace Town
