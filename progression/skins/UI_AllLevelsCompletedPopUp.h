#pragma once
// UI_AllLevelsCompletedPopUp: the popup after the last town is built. Closing it, while the
// bonus skin is not owned yet, opens the bonus-skin popup and the town's progress widget.
#include <functional>
#include <string>

#include "engine/core/Component.h"

class UI_AllLevelsCompletedPopUp : public engine::Component {
 public:
  std::string _tweenCloseId = "Close";
  // The closing animation; its end calls DestroyMe (set by the template).
  std::function<void()> playCloseAnimation;

  void Close();
  void DestroyMe();
};
