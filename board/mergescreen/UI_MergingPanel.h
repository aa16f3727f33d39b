#pragma once
// UI_MergingPanel: the merge screen's panel behaviour: its show effect when it starts, its hide
// effect, and closing, which takes the whole screen away and brings the home panels back.
#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UI_MergingPanel : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  AudioType _BackButtonClickedSound = AudioType::Przycisk_zamknij;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { ShowEvents.Invoke(); }

  void Hide() { HideEvents.Invoke(); }
  void Close();
};
