/*
 * Keeps one play at a time by killing the held tween before making the next.
 */
#include "screens/ui/TweenAnimation.h"

namespace UI {

void TweenAnimation::Start() {
  if (autoPlay) DORestart();
}

void TweenAnimation::DOKill() { current_.Kill(false); }

void TweenAnimation::DORestart() {
  DOKill();
  if (!create) return;
  current_ = create();
  if (!id.empty()) current_.SetId(id);
  ++plays_;
}

}  // namespace UI
