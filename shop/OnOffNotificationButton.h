#pragma once
// OnOffNotificationButton: the settings switch of the game's notifications. It shows the
// player's switch when created; a click flips it, keeps it in the player file at once and either
// cancels everything scheduled or arms the reminders again for the next time the game goes to
// the background.
#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class OnOffNotificationButton : public engine::Component {
 public:
  // Raised after a click that switched notifications off (the "on" look was pressed).
  engine::ActionList OnButtonClicked;
  // Raised after a click that switched them on (the "off" look was pressed).
  engine::ActionList OffButtonClicked;
  engine::Ref<engine::GameObject> onSettings;
  engine::Ref<engine::GameObject> offSettings;
  AudioType clickOnOffBtnSettingsSound = AudioType::Wszytkie_przyciski;

  void Awake() override;
  void OnClick();
};
