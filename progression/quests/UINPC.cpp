/*
 * Plays a character's appearance, idling and departure. PlayAnimation queues one animation and
 * starts IdleRoutine, which waits a random time, rolls the next animation and calls PlayAnimation
 * again, so the loop keeps itself going while the object is active. _State, deactivateInvoke_ and
 * idleRoutine_ tie the calls together: a later Show cancels a delayed hide, and a new idle loop
 * replaces the old one.
 */
#include "progression/quests/UINPC.h"

#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/DataContainer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Quests {

namespace {

void PlaySound(AudioType type) {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

void PlayParticle(const engine::Ref<engine::ParticleSystem>& particle) {
  if (particle) particle->Play();
}

}  // namespace

void UINPC::Update() {
  // Unscaled time keeps the character moving even when the game's time scale is zero.
  if (_SkeletonAnimation) _SkeletonAnimation->Advance(engine::Time::unscaledDeltaTime());
}

void UINPC::Show() {
  _State = MergingNPCUIState::SHOWN;
  Logger::LogInfo(this, "Showing");
  if (deactivateInvoke_) CancelInvoke(deactivateInvoke_);
  deactivateInvoke_ = 0;
  // Activation has to come before PlayAnimation, which does nothing on an inactive object.
  gameObject()->SetActive(true);
  PlayAnimation("appear", false);
  PlaySound(_ShowCharacterOnGridSound);
}

void UINPC::Hide(bool immediately) {
  _State = MergingNPCUIState::HIDDEN;
  Logger::LogInfo(this, std::string("Hiding. Immediately : ") + (immediately ? "True" : "False"));
  if (_SkeletonAnimation) {
    _SkeletonAnimation->ClearTrack();
    _SkeletonAnimation->AddAnimation("hide", false);
  }
  if (immediately) {
    Deactivate();
  } else if (gameObject()->activeInHierarchy() && !deactivateInvoke_) {
    // A second Hide during the wait does not schedule another deactivation.
    deactivateInvoke_ = Invoke([this] { Deactivate(); }, kHideDeactivateSeconds);
  }
}

void UINPC::Deactivate() {
  deactivateInvoke_ = 0;
  // A character shown again within the hide's 2 s stays.
  if (_State == MergingNPCUIState::HIDDEN) gameObject()->SetActive(false);
}

void UINPC::PlayAnimation(const std::string& name, bool shouldStopRoutine) {
  if (!gameObject()->activeInHierarchy()) return;
  if (shouldStopRoutine && idleRoutine_) StopRoutine(idleRoutine_);
  if (_SkeletonAnimation) {
    _SkeletonAnimation->SetToSetupPose();
    _SkeletonAnimation->ClearTrack();
    _SkeletonAnimation->AddAnimation(name, false);
  }
  // One idle loop at a time: the new one replaces the running one.
  if (idleRoutine_) StopRoutine(idleRoutine_);
  idleRoutine_ = StartRoutine(IdleRoutine());
}

// The thresholds are cumulative, so the sleeping one has to be above the idle2 one to have an
// effect. With 30 and 60, a roll of 20 gives idle2, 45 gives sleeping and 80 gives thinking.
const char* UINPC::AnimationForRoll(int r, int idle2Propability, int sleepingPropability) {
  if (r <= idle2Propability) return "idle2";
  if (r <= sleepingPropability) return "sleeping";
  return "thinking";
}

engine::Routine UINPC::IdleRoutine() {
  if (_SkeletonAnimation) _SkeletonAnimation->AddAnimation("idle1", true);
  const DataContainer tuningDefaults;
  // Without a wired container the default tuning values apply, so the loop still runs.
  const DataContainer& tuning = _DataContainer ? *_DataContainer : tuningDefaults;
  auto& random = engine::Engine::Current().random;
  const float wait = random.Range(tuning.MinTimeToRandomAnimation(), tuning.MaxTimeToRandomAnimation());
  const int idle2 = tuning.Idle2Propability();
  const int sleeping = tuning.SleepingPropability();
  co_await engine::WaitForSeconds(wait);
  const std::string animation = AnimationForRoll(random.Range(0, 100), idle2, sleeping);
  if (animation == "sleeping") {
    PlayParticle(_WakeUpParticle);
    PlaySound(_SleepingSound);
  } else if (animation == "thinking") {
    PlayParticle(_QuestionMarkParticle);
    PlaySound(_ThinkingSound);
  }
  // This loop ends here; the animation starts the next one.
  idleRoutine_ = {};
  PlayAnimation(animation, false);
}

void UINPC::PlayStarsParticle() { PlayParticle(_StarsParticle); }
void UINPC::PlayShineParticle() { PlayParticle(_ShineParticle); }

float UINPC::GetHideDuration() const { return _SkeletonAnimation ? _SkeletonAnimation->Duration("hide") : 0.0f; }
float UINPC::GetShowDuration() const { return _SkeletonAnimation ? _SkeletonAnimation->Duration("appear") : 0.0f; }

}  // namespace Quests
