#pragma once
// Quests::DailyQuestButtonSpriteSwapper: the look of the calendar button down the town's left
// edge. Its face changes once every quest of the day is claimed, and an alert mark shows while a
// quest or the all-done reward waits to be claimed.
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quests {

class DailyQuestButtonSpriteSwapper : public engine::Component {
 public:
  // Set by the builder.
  engine::SpritePtr _normal, _normalPressed, _normalDisabled;
  engine::SpritePtr _claimed, _claimedPressed, _claimedDisabled;
  engine::Ref<engine::GameObject> _alertIcon;

  void Awake() override;
  void OnDestroy() override;

  void Swap(bool claimed);
  void OnDailyUIRefresh();

 private:
  engine::Ref<engine::Button> _btn;
};

}  // namespace Quests
