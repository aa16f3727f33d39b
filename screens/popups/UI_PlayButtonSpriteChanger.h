#pragma once
// UI_PlayButtonSpriteChanger: a button whose pictures carry words, in the device's language -
// the Polish set on a device set to Polish, the English one on any other.
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace UI {

struct SpriteStateStruct {
  engine::SpritePtr defaultSprite;
  engine::SpritePtr pressedSprite;
  engine::SpritePtr disabledSprite;
};

class UI_PlayButtonSpriteChanger : public engine::Component {
 public:
  engine::Ref<engine::Image> sourceImage;
  engine::Ref<engine::Button> button;
  SpriteStateStruct spriteStatePolish;
  SpriteStateStruct spriteStateEnglish;

  void Awake() override;
};

}  // namespace UI
