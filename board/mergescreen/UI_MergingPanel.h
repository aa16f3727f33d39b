#pragma once
// UI_MergingPanel: the merge screen's panel - its show and hide effects and its closing. A
// request to show the town closes the screen.
#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class UI_MergingPanel : public engine::Component {
 public:
  engine::Event<> ShowEvents;
  engine::Event<> HideEvents;
  AudioType _BackButtonClickedSound{};

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void Hide();
  void Close();
};
