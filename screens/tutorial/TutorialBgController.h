#pragma once
// TutorialBgController: the dim veil over the screen during a tutorial, with glowing holes over
// what the player should touch. Everything a tutorial puts up lives under it and goes with it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "core/database/TweenSettings.h"
#include "core/database/TweenSettingsScale.h"

class TutorialBgController : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _contentParent;
  engine::Ref<engine::RectTransform> _holeParent;
  std::string _holeImageTemplate;
  engine::Ref<engine::Image> _bgImage;
  TweenSettingsScale _holeScale;
  TweenSettingsFade _bgFadeDown;
  TweenSettingsFade _bgFadeUp;
  std::vector<engine::Ref<engine::Image>> currentHoles;
  engine::tween::Tween fadeUp, fadeDown;

  engine::RectTransform* contentParent() const { return _contentParent.get(); }

  void Show();
  // Fades down; with `destroy` the veil and all under it go once the fade has ended (a Show
  // before then keeps it).
  void Hide(bool destroy);
  void CreateHole(engine::Vec3 pos, float holeScale);
  void ClearHoles();
};
