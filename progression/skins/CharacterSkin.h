#pragma once
// CharacterSkin: dresses a main character's skeleton in the skin the skins file says it wears,
// and follows every change of it while the character is shown.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CharacterSkin : public engine::Component {
 public:
  bool isZaphel = false;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSkinChanged(std::string skinName);
  engine::Event<std::string>* subscribed_ = nullptr;
  engine::EventToken token_{};
};
