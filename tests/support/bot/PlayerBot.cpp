#include "tests/support/bot/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace testsupport::bot {

namespace {

// How long the bot waits to look again when it saw nothing to do.
constexpr double kIdleSeconds = 0.1;
// How long the bot reads a popup before it taps, as a player does.
constexpr double kReadPopupSeconds = 1.2;
// How long a popup may take to go after the tap that closes it.
constexpr double kPopupCloseSeconds = 3;
// A hand that stays put this long asks for a tap; a drag rests at its start for less.
constexpr double kTapStillSeconds = 1.0;
// While it follows the hand, how often the bot looks at the whole screen.
constexpr double kPopupLookSeconds = 0.25;
// How long the bot watches the hand before it gives up reading it this time.
constexpr double kWatchSeconds = 6;
// The bot looks at the hand this often, as an eye follows it, however long the frames are.
constexpr double kLookEverySeconds = 1.0 / 40;
// Without a hand for this long, free play may move.
constexpr double kNoHandSeconds = 1.5;
// The longest a tutorial may highlight something without its hand while the game, not the
// player, moves it on (a coin bubble filling): the player waits that long, and no longer.
constexpr double kTutorialWaitSeconds = 120;

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

const engine::GameObject* AncestorNamed(const engine::GameObject* object, const std::string& name) {
  for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject()->name() == name) return t->gameObject();
  return nullptr;
}

// An item's picture read as a player reads it: which chain it belongs to and how far up it is
// ("icon/flowers-3" is the third flower; "icon/bag-flowers-1" a bag that drops flowers).
struct Look {
  std::string chain;
  int level = 0;
  bool bag = false;
};
std::optional<Look> ReadPicture(const std::string& sprite) {
  std::string name = sprite.starts_with("icon/") ? sprite.substr(5) : sprite;
  const auto dash = name.rfind('-');
  if (dash == std::string::npos || dash + 1 >= name.size()) return std::nullopt;
  Look look;
  try {
    look.level = std::stoi(name.substr(dash + 1));
  } catch (...) {
    return std::nullopt;
  }
  name = name.substr(0, dash);
  if (name.starts_with("bag-")) {
    look.bag = true;
    name = name.substr(4);
  }
  look.chain = name;
  return look;
}

constexpr const char* kMergeIcon = "icon/button-merge";

// A button the player can press now (not greyed out).
bool Usable(const engine::GameObject* object) {
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return !button || button->IsInteractable();
}

bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
  for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

const engine::Canvas* RootCanvasOf(const engine::GameObject* object) {
  auto* canvas = object ? const_cast<engine::GameObject*>(object)->GetComponentInParent<engine::Canvas>() : nullptr;
  return canvas ? canvas->rootCanvas() : nullptr;
}

}  // namespace

double PlayerBot::Now() const { return eng_.time.unscaledTime; }

int PlayerBot::FramesFor(double seconds) const {
  const double frame = eng_.time.unscaledDeltaTime;
  return frame > 0 ? std::max(1, static_cast<int>(seconds / frame)) : 1;
}

int PlayerBot::WatchFrames() const { return FramesFor(kLookEverySeconds); }

int PlayerBot::IdleFrames() const { return FramesFor(kIdleSeconds); }

bool PlayerBot::FollowTutorials(const std::function<bool()>& done, double maxSeconds) {
  return Run(done, maxSeconds, false);
}

bool PlayerBot::Play(const std::function<bool()>& done, double maxSeconds) { return Run(done, maxSeconds, true); }

void PlayerBot::Record(bool drag, engine::Vec2 from, engine::Vec2 to, const char* why) {
  gestures_.push_back({Now(), drag, from, to, why});
}

bool PlayerBot::Fail(const std::string& what) {
  sight_.Look();
  failure_ = what + " [screen: " + sight_.ScreenName() + "]";
  const std::string shot = shotPrefix_ + "-failure.png";
  if (finger_.Screenshot(shot)) failure_ += " [screenshot " + shot + "]";
  return false;
}

std::vector<std::string> PlayerBot::Picture() const {
  std::vector<std::string> pictures;
  for (const Seen& s : sight_.seen())
    if (!s.isText && !s.sprite.empty() && s.alpha > 0.5f && s.object->name() != "HandImage") pictures.push_back(s.sprite);
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

bool PlayerBot::Run(const std::function<bool()>& done, double maxSeconds, bool freePlay) {
  failure_.clear();
  done_ = &done;
  const double start = Now();
  double lastProgress = Now(), noHandSince = Now();
  std::optional<std::vector<std::string>> picture;
  std::optional<std::string> popupName;
  std::optional<double> waitingSince;
  double popupSince = 0;
  while (!done()) {
    if (Now() - start > maxSeconds) return Fail("not done after " + std::to_string(static_cast<int>(maxSeconds)) + " s of play");
    sight_.Look();
    if (auto now = Picture(); now != picture) {
      picture = std::move(now);
      lastProgress = Now();
    }
    const auto popup = sight_.Popup();
    const auto hand = sight_.Hand();
    // The veil open on something with no hand: the tutorial waits on the game's own time, and
    // the player with it.
    const bool tutorialWaits = !popup && !(hand && hand->alpha > 0.3f) && !sight_.Holes().empty();
    if (!tutorialWaits) {
      waitingSince.reset();
    } else if (!waitingSince) {
      waitingSince = Now();
    } else if (Now() - *waitingSince > kTutorialWaitSeconds) {
      return Fail("for " + std::to_string(static_cast<int>(kTutorialWaitSeconds)) +
                  " s the tutorial highlighted something without pointing at it");
    }
    if (tutorialWaits) lastProgress = Now();
    if (Now() - lastProgress > kStuckSeconds)
      return Fail("for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s nothing on screen moved the game on");
    bool acted = false;
    if (popup) {
      // A popup over the hand's target hides what the hand asks for.
      if (hand && hand->alpha > 0.5f) {
        const std::string cover = sight_.CoverAt(hand->tip);
        if (!cover.empty()) return Fail("the hand points at what the popup " + popup->name + " covers: " + cover);
      }
      if (popupName != popup->name) {
        popupName = popup->name;
        popupSince = Now();
      }
      if (Now() - popupSince >= kReadPopupSeconds) {
        if (!(freePlay && PopupMove(*popup)) && !ClosePopup(*popup)) return false;
        popupName.reset();
        lastProgress = Now();
        continue;
      }
    } else {
      popupName.reset();
      if (hand && hand->alpha > 0.3f) {
        noHandSince = Now();
        if (const auto ask = WatchTheHand()) {
          if (!DoAsk(*ask)) return false;
          const bool same = lastAsk_ && lastAsk_->drag == ask->drag && Distance(lastAsk_->from, ask->from) < 8 &&
                            Distance(lastAsk_->to, ask->to) < 8;
          if (!same) lastProgress = Now();
          lastAsk_ = ask;
        }
        acted = true;
      } else if (freePlay && !tutorialWaits && Now() - noHandSince > kNoHandSeconds) {
        acted = FreePlayMove();
      }
    }
    // With nothing to do the bot waits a moment, as a player does, before it looks again.
    finger_.Frames(acted ? WatchFrames() : IdleFrames());
  }
  return true;
}

std::optional<PlayerBot::Ask> PlayerBot::WatchTheHand() {
  const double until = Now() + kWatchSeconds;
  const float slack = sight_.screen().x / 1080.0f;  // the reference phone's pixels to this screen's
  bool wasShown = false, sawHidden = false, trusted = false, moved = false;
  engine::Vec2 appearedAt, stillAt, farthest;
  double stillSince = Now(), hiddenSince = Now();
  double nextLook = Now();
  while (Now() < until) {
    // What the run was for may come while the hand is watched (the next tutorial's hand then
    // shows where this one's was): the bot stops there.
    if (done_ && *done_ && (*done_)()) return std::nullopt;
    // The whole screen now and then (a popup may come up); the hand alone in between.
    if (Now() >= nextLook) {
      sight_.Look();
      if (sight_.Popup()) return std::nullopt;
      nextLook = Now() + kPopupLookSeconds;
    }
    const auto hand = sight_.HandNow();
    if (hand) handSize_ = std::max(handSize_, hand->size);
    const bool shown = hand && hand->alpha >= 0.6f && hand->size >= handSize_ * 0.6f;
    if (!shown) {
      // A drag's pass ends with the hand fading out where it arrived.
      if (wasShown && moved && trusted) return Ask{true, appearedAt, farthest};
      // Shrunk away between two passes of a drag, or gone with its step.
      if (wasShown || !sawHidden) hiddenSince = Now();
      if (Now() - hiddenSince > 0.6) return std::nullopt;
      wasShown = false;
      sawHidden = true;
      finger_.Frames(WatchFrames());
      continue;
    }
    if (!wasShown) {
      // Where the hand comes up is where a drag starts.
      appearedAt = stillAt = farthest = hand->tip;
      stillSince = Now();
      trusted = sawHidden || hand->size < handSize_ * 0.9f;
      moved = false;
    }
    wasShown = true;
    if (Distance(hand->tip, appearedAt) > 15 * slack) moved = true;
    if (Distance(hand->tip, appearedAt) > Distance(farthest, appearedAt)) farthest = hand->tip;
    if (Distance(hand->tip, stillAt) > 3 * slack) {
      stillAt = hand->tip;
      stillSince = Now();
    }
    if (moved && trusted && Now() - stillSince >= 0.12) return Ask{true, appearedAt, farthest};
    if (!moved && Now() - stillSince >= kTapStillSeconds && hand->size >= handSize_ * 0.75f)
      return Ask{false, hand->tip, hand->tip};
    finger_.Frames(WatchFrames());
  }
  return std::nullopt;
}

bool PlayerBot::DoAsk(const Ask& ask) {
  sight_.Look();
  for (engine::Vec2 at : {ask.from, ask.to}) {
    const std::string cover = sight_.CoverAt(at);
    if (!cover.empty()) return Fail("the hand points at something covered: " + cover);
    if (!sight_.TapTaker(at)) {
      char where[64];
      std::snprintf(where, sizeof where, "(%.0f, %.0f)", at.x, at.y);
      return Fail(std::string("the hand points at ") + where + ", where nothing takes a tap");
    }
    if (!ask.drag) break;
  }
  Record(ask.drag, ask.from, ask.drag ? ask.to : ask.from, "hand");
  if (onHandGesture) onHandGesture(gestures_.back());
  if (ask.drag)
    finger_.Drag(ask.from, ask.to);
  else
    finger_.Tap(ask.from);
  return true;
}

bool PlayerBot::ClosePopup(const PopupSeen& popup) {
  engine::GameObject* hit = sight_.TopHit(popup.tapAt);
  const char* where = popup.close ? "its close button" : "it";
  if (hit && RootCanvasOf(hit) != popup.canvas)
    return Fail("the popup " + popup.name + " does not take a tap: a tap on " + where + " reaches " + Sight::PathOf(hit) +
                " behind it");
  Record(false, popup.tapAt, popup.tapAt, "popup");
  if (onPopup) onPopup(popup);
  finger_.Tap(popup.tapAt);
  const double until = Now() + kPopupCloseSeconds;
  while (Now() < until) {
    sight_.Look();
    const auto now = sight_.Popup();
    if (!now || now->name != popup.name) return true;
    finger_.Frames(WatchFrames());
  }
  return Fail("the popup " + popup.name + " does not take a tap: it stays after a tap on " + where);
}

bool PlayerBot::PopupMove(const PopupSeen& popup) {
  // The town's task list: the first piece the stars pay for is built.
  for (const Seen& s : sight_.seen()) {
    if (s.canvas != popup.canvas || s.alpha < 0.9f) continue;
    const auto* buy = AncestorNamed(s.object, "BuyForStarsButton");
    if (!buy) continue;
    const engine::Vec2 at = Sight::CentreOf(*buy);
    if (sight_.TapTaker(at) != buy || !Usable(buy)) continue;
    Record(false, at, at, "build");
    finger_.Tap(at);
    finger_.Frames(30);
    return true;
  }
  return false;
}

bool PlayerBot::FreePlayMove() {
  struct Piece {
    Look look;
    engine::Vec2 at;
  };
  struct Wanted {
    Look look;
    bool done = false;
  };
  std::vector<Piece> board, bags;
  std::vector<Wanted> wanted;
  std::optional<engine::Vec2> give, buildTown, openBoard;
  std::map<const engine::GameObject*, Wanted> slots;
  for (const Seen& s : sight_.seen()) {
    if (s.alpha < 0.5f) continue;
    if (const auto* button = AncestorNamed(s.object, "GiveButton"); button && s.alpha >= 0.9f) {
      const engine::Vec2 at = Sight::CentreOf(*button);
      if (sight_.TapTaker(at) == button && Usable(button)) (AncestorNamed(button, "BuildCityBubble") ? buildTown : give) = at;
    }
    // The home screen's way back to the board.
    if (s.sprite == kMergeIcon && s.alpha >= 0.9f && !openBoard) {
      const engine::Vec2 at = s.rect.center();
      if (const auto* taker = sight_.TapTaker(at); taker && Usable(taker)) openBoard = at;
    }
    if (const auto* slot = AncestorNamed(s.object, "WantedItem")) {
      if (s.object->name() == "Icon" && !s.isText)
        if (const auto look = ReadPicture(s.sprite)) slots[slot].look = *look;
      if (s.object->name() == "Tick" && s.alpha > 0.5f) slots[slot].done = true;
      continue;
    }
    if (s.isText || s.object->name() != "Icon") continue;
    const auto look = ReadPicture(s.sprite);
    if (!look) continue;
    const engine::Vec2 at = s.rect.center();
    // An item on the board is a picture whose tile takes the touch; a bag sits in its slot.
    const engine::GameObject* taker = sight_.TapTaker(at);
    if (!taker || !IsUnder(s.object, taker)) continue;
    if (const auto* item = AncestorNamed(s.object, "Item"); item && !look->bag) {
      // A locked tile lays its lock over the item: that one cannot be picked up.
      if (s.alpha >= 0.9f && sight_.CoverOver(s, item).empty()) board.push_back({*look, at});
    } else if (look->bag && taker->name() == "BagSlot") {
      bags.push_back({*look, at});
    }
  }
  for (auto& [slot, want] : slots)
    if (!want.look.chain.empty()) wanted.push_back(want);

  if (give) {
    Record(false, *give, *give, "give");
    finger_.Tap(*give);
    return true;
  }
  // The character asks for the town to grow first: off to the town's task list.
  if (buildTown && wanted.empty()) {
    Record(false, *buildTown, *buildTown, "town");
    finger_.Tap(*buildTown);
    return true;
  }
  if (board.empty() && wanted.empty() && openBoard) {
    Record(false, *openBoard, *openBoard, "board");
    finger_.Tap(*openBoard);
    return true;
  }
  auto merge = [&](const std::string& chain, int below, const std::function<bool(const Look&)>& allowed) {
    std::map<int, std::vector<engine::Vec2>> byLevel;
    for (const Piece& p : board)
      if (p.look.chain == chain && p.look.level < below && allowed(p.look)) byLevel[p.look.level].push_back(p.at);
    for (auto level = byLevel.rbegin(); level != byLevel.rend(); ++level)
      if (level->second.size() >= 2) {
        Record(true, level->second[0], level->second[1], "merge");
        finger_.Drag(level->second[0], level->second[1]);
        return true;
      }
    return false;
  };
  auto any = [](const Look&) { return true; };
  for (const Wanted& want : wanted) {
    if (want.done) continue;
    if (merge(want.look.chain, want.look.level, any)) return true;
    // Nothing to merge up yet: the bag of that chain drops more.
    std::vector<const Piece*> ofChain;
    for (const Piece& bag : bags)
      if (bag.look.chain == want.look.chain) ofChain.push_back(&bag);
    if (!ofChain.empty()) {
      const Piece& bag = *ofChain[nextBag_++ % ofChain.size()];
      Record(false, bag.at, bag.at, "bag");
      finger_.Tap(bag.at);
      return true;
    }
  }
  // Room for the drops: merge what no one asks for.
  auto unwanted = [&](const Look& look) {
    return std::none_of(wanted.begin(), wanted.end(), [&](const Wanted& w) {
      return w.look.chain == look.chain && w.look.level == look.level;
    });
  };
  std::vector<std::string> chains;
  for (const Piece& p : board) chains.push_back(p.look.chain);
  for (const std::string& chain : chains)
    if (merge(chain, 1000, unwanted)) return true;
  return false;
}

}  // namespace testsupport::bot
