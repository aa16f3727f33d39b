#pragma once
// UIDresserPopup: asks before a skin moves from one main character to the other - the other
// character then goes back to the default skin.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NPCSkins;

class UIDresserPopup : public engine::Component {
 public:
  engine::Ref<engine::GameObject> zaphelText, mirelText;
  std::function<void(const NPCSkins*)> onPutOnClicked;
  const NPCSkins* npcSkin = nullptr;

  // isZaphel: the character on display; the message names the other one.
  void Show(const NPCSkins* skin, bool isZaphel, std::function<void(const NPCSkins*)> action);
  void OnPutOnClicked();
};
