/*
 * Groups program-wide screen events, which carry no data except ShowHomeButtons with its bool, so
 * senders need no pointer to whoever handles them.
 */
#pragma once
// UI_Actions: requests to the screen manager.
#include "engine/core/Event.h"

struct UI_Actions {
  static inline engine::Event<> MergingPanelClosed;
  static inline engine::Event<> ShowMergingPanel;
  static inline engine::Event<> ShowTownUI;
  static inline engine::Event<bool> ShowHomeButtons;
  static inline engine::Event<> OnWandTutorialTryShown;
  static inline engine::Event<> OnWheelOfFortuneShown;
  static inline engine::Event<> OnTreasureBagTutorialTryShown;

  static void ClearAll();
};
