#pragma once
// AdPlaceholder: the stand-in advertising service's ad on screen - a countdown, then a close
// button. Closing after the countdown counts as watched to the end; closing before it does not.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Ads {

class AdPlaceholder : public engine::Component {
 public:
  float secondsLeft = 5;
  engine::Ref<engine::Text> countdownText;
  // Called once, with whether the ad was watched to its end; then the placeholder goes.
  std::function<void(bool finished)> done;

  void Update() override;
  void Close();
  bool finished() const { return secondsLeft <= 0; }

 private:
  bool closed_ = false;
};

}  // namespace Ads
