#pragma once
// Town::NPCInTown: one character standing in the town with its coin bubble. It shows and hides
// with the town, cheers when furniture appears, a world opens or its coins are taken, waves while
// its bubble is full, and now and then plays an idle, sleeping or waving animation at random.
#include <memory>
#include <string>
#include <vector>

#include "core/database/AudioType.h"
#include "core/save/records/NPCData.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class NPC;
class DataContainer;
class FurnitureInTown;

namespace Town {

class BubbleCurrencyGeneration;

class NPCInTown : public engine::Component {
 public:
  static constexpr float kVisibilityFadeSeconds = 0.3f;
  static constexpr float kWaveDelaySeconds = 0.5f;
  static constexpr float kFurnitureCheerDelaySeconds = 1.0f;

  const ::NPC* _NPC = nullptr;
  engine::Ref<Town::BubbleCurrencyGeneration> _BubbleCurrencyGeneration;
  engine::Ref<engine::RectTransform> _SkeletonRectTransform;
  engine::Ref<engine::SkeletonAnimation> _SkeletonAnimation;
  // What draws the skeleton: its colour's alpha follows the visibility fade.
  engine::Ref<engine::Graphic> _SkeletonGraphic;
  std::shared_ptr<NPCSave> _NPCSave;
  engine::tween::Tween _SkeletonVisibilityColorTweener;
  bool _IsSettedUp = false;
  std::vector<std::string> _IdleAnimationsNames;
  std::string _IdleAnimationName = "idle";
  bool isDog = false;
  bool isZaphel = false;
  engine::Ref<engine::ParticleSystem> _WakeUpParticle;
  engine::Ref<engine::ParticleSystem> _StarsParticle;
  AudioType _HappySound = AudioType::Dzwiek_happy;
  bool _isVisible = false;
  const DataContainer* _DataContainer = nullptr;

  const ::NPC* NPC() const { return _NPC; }
  Town::BubbleCurrencyGeneration* BubbleCurrencyGeneration() const { return _BubbleCurrencyGeneration.get(); }
  engine::RectTransform* skeletonRectTransform() const { return _SkeletonRectTransform.get(); }
  bool IsSettedUp() const { return _IsSettedUp; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Binds the save entry and sets the bubble up; a full bubble makes the character wave.
  void SetupNPCWithSave(std::shared_ptr<NPCSave> npcSave);
  // Shows or hides the character and its bubble.
  void OnTurn(bool value, bool immediately);
  // One level more for the bound character, its bubble's count refreshed and the NPC file written.
  void LevelUp();

 private:
  void OnNPCLeveledUp(const ::NPC* npc);
  void OnFurnitureShown(FurnitureInTown* furniture);
  void OnNextWorldUnlocked();
  void OnNPCReadyToTake(const ::NPC* npc, engine::RectTransform* rect);
  void OnNPCTaken(const ::NPC* npc);
  void Cheer(bool loop);
  void PlayOnce(const std::string& name);
  void Wave();
  void FadeTo(float alpha, bool immediately);
  engine::Routine RandomIdleRoutine();

  bool subscribed_ = false;
};

}  // namespace Town
