#pragma once
// UIRateUs: asks the player to rate the game in the store. Rating sets the player's rated flag
// (the prompt never comes again) and opens the store page; closing plays the way out and takes
// the popup away half a second later.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "screens/popups/PopupLinks.h"

namespace UI {

class UIRateUs : public engine::Component {
 public:
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr const char* kOutState = "RateUs_out";

  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  std::string storeLink = PopupLinks::kDefaultStore;
  engine::Ref<engine::Animator> animator;

  void Start() override;
  void Close();
  // The rate button: the flag is written before the store page opens.
  void GoToRateURL();

 private:
  engine::Routine DestroyAfterOut();
};

}  // namespace UI
