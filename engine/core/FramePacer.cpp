/*
 * ShouldPresent records whether the frame was shown, and AfterFrame reads that to choose the
 * sleep, so each frame asks them in that order.
 */
#include "engine/core/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::frameInterval() const {
  double rate = kMaxRate;
  if (displayRate_ > 0) rate = std::min(rate, displayRate_);
  if (targetRate_ > 0) rate = std::min(rate, targetRate_);
  return 1.0 / rate;
}

bool FramePacer::ShouldPresent(std::uint64_t picture) {
  presentedLast_ = repaint_ || !onScreen_ || *onScreen_ != picture;
  if (presentedLast_) {
    onScreen_ = picture;
    repaint_ = false;
    ++presents_;
  }
  return presentedLast_;
}

FramePacer::Wait FramePacer::AfterFrame(double frameSeconds, bool touching, double secondsToNextTimer) const {
  const double rest = std::max(0.0, frameInterval() - std::max(0.0, frameSeconds));
  // Something moved, or may at any moment: keep drawing at the frame rate.
  if (presentedLast_ || touching) return {rest, rest};
  const double timer = std::max(0.0, secondsToNextTimer);  // infinity stays infinity
  // At 60 Hz a 4 ms frame leaves a rest of about 12.7 ms; with nothing moving, a timer 0.1 s away
  // gives atMost 0.1, an infinite one 0.25.
  return {rest, std::max(rest, std::min(timer, kRestPoll))};
}

}  // namespace engine
