#pragma once
// ConsentFormView: the stand-in consent manager's form on screen. The player accepts or
// declines; the answer goes back to the manager once, and the form goes.
#include <functional>

#include "engine/core/Component.h"

namespace Ads {

class ConsentFormView : public engine::Component {
 public:
  // Called once, on the main thread, with the player's answer.
  std::function<void(bool accepted)> answered;

  void Accept();
  void Decline();

 private:
  void Answer(bool accepted);
  bool done_ = false;
};

}  // namespace Ads
