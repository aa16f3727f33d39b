#pragma once
// UI_BonusSkinPopUp: the bonus skin's progress, or - once the extra quests have paid enough
// stars - the skin itself, granted as the popup shows. It waits for network time first.
#include <functional>
#include <string>

#include "core/ui/OutlinedText.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UI_BonusSkinPopUp : public engine::Component {
 public:
  engine::Ref<OutlinedText> _skinPercentProgress;
  engine::Ref<engine::Image> _skinImage;
  engine::Ref<engine::RectTransform> _unlockSkinTexts;
  engine::Ref<engine::RectTransform> _skinUnlockedTexts;
  std::string _tweenCloseId = "Close";
  std::function<void()> playCloseAnimation;

  void Start() override;
  void Setup();
  void Close();
  void DestroyMe();
};
