#pragma once
// UIAlertMark: a mark on a button shown while the town has a piece of furniture the player's
// stars can buy.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace UI {

class UIAlertMark : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mark;

  void Start() override;
  void OnDestroy() override;
  void SetMarkActivity(bool status);
};

}  // namespace UI
