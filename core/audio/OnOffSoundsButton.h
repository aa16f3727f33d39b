#pragma once
// OnOffSoundsButton: the settings switch of one sound group. It shows the group's state when
// created; after a click it leaves the shown state to the scene's handlers of its two events.
#include "core/database/AudioType.h"
#include "core/save/records/SoundSaveData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class OnOffSoundsButton : public engine::Component {
 public:
  // Raised after a click that switched the group off (the "on" look was pressed).
  engine::ActionList OnButtonClicked;
  // Raised after a click that switched the group on (the "off" look was pressed).
  engine::ActionList OffButtonClicked;
  SoundType soundType = SoundType::Sounds;
  engine::Ref<engine::GameObject> onSettings;
  engine::Ref<engine::GameObject> offSettings;
  AudioType clickOnOffBtnSettingsSound = AudioType::Wszytkie_przyciski;

  void Awake() override;
  void OnClick();
};
