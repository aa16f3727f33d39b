#pragma once
// PlayerBot: plays the game the way a new player does, by sight. It follows the tutorial's hand
// (a tap where the hand taps, a drag where it drags), closes every popup that opens, and
// without a hand plays the merge screen from what it shows: it hands a ready quest in, merges
// toward the items the speech bubble asks for and taps the bags that drop them. It sees only
// the draw list and what the event system would hit (Sight), and touches only through its
// finger (Finger), so what it manages a player can manage.
//
// It fails, naming the screen (and keeping a screenshot where it can), when for 10 s of game
// time nothing on screen moves the game on (a tutorial that highlights something without its
// hand is waiting on the game, and the bot waits with it, up to two minutes), when a visible popup does not take a tap, or when
// the hand points at something that is covered or takes no tap.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tests/support/bot/Finger.h"
#include "tests/support/bot/Sight.h"

namespace engine {
class Engine;
}

namespace testsupport::bot {

// One thing the bot did, with the game time it began at.
struct Gesture {
  double time = 0;
  bool drag = false;
  engine::Vec2 from, to;
  std::string why;  // "hand", "popup", "give", "merge", "bag"
};

class PlayerBot {
 public:
  // A stretch of game time with nothing on screen that moves the game on.
  static constexpr double kStuckSeconds = 10;

  PlayerBot(const engine::Engine& eng, Finger& finger) : eng_(eng), finger_(finger), sight_(eng) {}

  // Follows the hand and closes popups until `done` holds; false on a failure (failure() says
  // which) or after `maxSeconds` of game time.
  bool FollowTutorials(const std::function<bool()>& done, double maxSeconds = 600);
  // As FollowTutorials, and where no hand shows, plays the merge screen by sight.
  bool Play(const std::function<bool()>& done, double maxSeconds = 600);

  // Called with each gesture the hand asks for, just before the bot makes it, while the screen
  // still shows the hand on it (sight() holds that look): where a test checks the step.
  std::function<void(const Gesture&)> onHandGesture;
  // Called with each popup the bot is about to tap, while it shows.
  std::function<void(const PopupSeen&)> onPopup;

  const std::string& failure() const { return failure_; }
  const std::vector<Gesture>& gestures() const { return gestures_; }
  // Names the screenshots a failure keeps (default "bot"); the first is <prefix>-failure.png.
  void SetShotPrefix(std::string prefix) { shotPrefix_ = std::move(prefix); }
  Sight& sight() { return sight_; }

 private:
  // What the hand asks for, once watched long enough to tell a tap from a drag.
  struct Ask {
    bool drag = false;
    engine::Vec2 from, to;
  };

  bool Run(const std::function<bool()>& done, double maxSeconds, bool freePlay);
  std::optional<Ask> WatchTheHand();
  bool DoAsk(const Ask& ask);
  bool ClosePopup(const PopupSeen& popup);
  // What free play does in a popup rather than close it (build in the town's list); false when
  // it sees nothing to do there.
  bool PopupMove(const PopupSeen& popup);
  // One move of free play on the merge screen; false when it sees nothing worth doing.
  bool FreePlayMove();
  bool Fail(const std::string& what);
  double Now() const;
  // Frames between two looks at the hand, and between two looks with nothing to do.
  int WatchFrames() const;
  int IdleFrames() const;
  int FramesFor(double seconds) const;
  // The pictures on screen, counted by picture: it changes when the game moves on.
  std::vector<std::string> Picture() const;
  void Record(bool drag, engine::Vec2 from, engine::Vec2 to, const char* why);

  const engine::Engine& eng_;
  Finger& finger_;
  // The running Run's goal.
  const std::function<bool()>* done_ = nullptr;
  Sight sight_;
  std::string failure_;
  std::string shotPrefix_ = "bot";
  std::vector<Gesture> gestures_;
  std::optional<Ask> lastAsk_;
  std::size_t nextBag_ = 0;
  float handSize_ = 0;  // the hand's picture at its largest so far, in pixels
};

}  // namespace testsupport::bot
