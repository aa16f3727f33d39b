#pragma once
// FramePacer: when the desktop loop shows a frame and how long it may sleep before the next one.
//
// A frame is presented only when what it draws differs from the picture on screen, or when the
// window asked for a repaint (uncovered, resized): a game at rest draws nothing. While frames
// show something new, or a finger is down, the next frame follows at the frame rate, which is
// the display's refresh, never above 120 Hz (nor above the rate the game asks for). Once a
// frame changed nothing the game is at rest: the loop waits for an event, for the engine's next
// timer, or for kRestPoll at the longest, so a countdown on screen moves within that of its
// clock and waits on a condition are still tested a few times a second.
#include <cstdint>
#include <optional>

namespace engine {

class FramePacer {
 public:
  static constexpr double kMaxRate = 120;
  static constexpr double kRestPoll = 0.25;

  // The display's refresh in Hz; 0 or less when it is not known.
  void SetDisplayRate(double hz) { displayRate_ = hz; }
  // The rate the game asks for (Application.targetFrameRate); 0 or less for none.
  void SetTargetRate(double hz) { targetRate_ = hz; }
  // Seconds between the starts of two frames at the frame rate.
  double frameInterval() const;

  // Whether the frame whose picture has this signature is to be presented; a presented
  // signature becomes the one on screen.
  bool ShouldPresent(std::uint64_t picture);
  // The next frame is presented whatever it draws.
  void RequestRepaint() { repaint_ = true; }
  // The last frame was presented.
  bool presentedLast() const { return presentedLast_; }
  long long presents() const { return presents_; }

  struct Wait {
    double atLeast;  // sleep this long whatever happens (keeps the frame rate)
    double atMost;   // then wait for an event for up to this long in all
  };
  // The wait after a frame that took `frameSeconds`, with a finger down or not and the engine's
  // next timer `secondsToNextTimer` away.
  Wait AfterFrame(double frameSeconds, bool touching, double secondsToNextTimer) const;

 private:
  double displayRate_ = 0;
  double targetRate_ = 0;
  std::optional<std::uint64_t> onScreen_;
  bool repaint_ = true;
  bool presentedLast_ = false;
  long long presents_ = 0;
};

}  // namespace engine
