#pragma once
// Quests::UINPC: one character beside the merge grid. It appears and hides with its skeleton's
// animations and, while it stands there, now and then plays an idle, sleeping or thinking
// animation at random.
#include "core/database/AudioType.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class NPC;
class DataContainer;

namespace Quests {

enum class MergingNPCUIState : int { HIDDEN = 0, SHOWN = 1 };

class UINPC : public engine::Component {
 public:
  static constexpr float kHideDeactivateSeconds = 2.0f;

  const ::NPC* _NPC = nullptr;
  const DataContainer* _DataContainer = nullptr;
  engine::Ref<engine::SkeletonAnimation> _SkeletonAnimation;
  engine::Ref<engine::ParticleSystem> _QuestionMarkParticle;
  engine::Ref<engine::ParticleSystem> _WakeUpParticle;
  engine::Ref<engine::ParticleSystem> _StarsParticle;
  engine::Ref<engine::ParticleSystem> _ShineParticle;
  MergingNPCUIState _State = MergingNPCUIState::HIDDEN;
  AudioType _ShowCharacterOnGridSound = AudioType::Dzwiek_pojawiania_sie_i_znikania_pieskow_nad_siatka_do_mergowania;
  AudioType _SleepingSound = AudioType::Dzwiek_sleeping;
  AudioType _ThinkingSound = AudioType::Dzwiek_thinking;

  const ::NPC* NPC() const { return _NPC; }
  MergingNPCUIState npcState() const { return _State; }

  void Update() override;

  void Show();
  void Hide(bool immediately);
  // Plays `name` once on track 0 from the setup pose, then idles again; nothing while the
  // character is not in the scene.
  void PlayAnimation(const std::string& name, bool shouldStopRoutine);
  void PlayStarsParticle();
  void PlayShineParticle();
  float GetHideDuration() const;
  float GetShowDuration() const;
  // The animation of an idle roll of `r` (0 to 99): "idle2", "sleeping" or "thinking".
  static const char* AnimationForRoll(int r, int idle2Propability, int sleepingPropability);

 private:
  engine::Routine IdleRoutine();
  void Deactivate();
  engine::RoutineHandle idleRoutine_{};
  engine::InvokeId deactivateInvoke_ = 0;
};

}  // namespace Quests
