#pragma once
// What the player bot sees: the frame's draw list (what the renderer paints, in painting order)
// and what the event system would hit at a point. From these alone it finds the tutorial's
// hand and where its fingertip is, a popup and where a tap closes it, what a tap at a point
// reaches, and whatever is drawn over that. It reads no game state.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {
class Canvas;
class Engine;
class GameObject;
class Graphic;
}  // namespace engine

namespace testsupport::bot {

// One drawn picture or text as a player sees it.
struct Seen {
  const engine::Graphic* graphic = nullptr;
  const engine::GameObject* object = nullptr;
  const engine::Canvas* canvas = nullptr;  // the root canvas it is drawn on
  engine::Rect rect;                       // screen pixels, origin bottom-left
  float alpha = 1;
  std::string sprite;  // an image's picture ("" for a plain colour or a text)
  std::string text;    // a text's words
  std::size_t order = 0;  // painting order: later is on top
  bool isText = false;
};

struct HandSeen {
  engine::Vec2 tip;  // where the fingertip is
  float size = 0;    // the picture's width in pixels (it grows in and pulses)
  float alpha = 0;
  const engine::Canvas* canvas = nullptr;
};

struct PopupSeen {
  std::string name;  // the popup's object
  const engine::Canvas* canvas = nullptr;
  engine::Rect window;                  // its panel
  std::optional<engine::Vec2> close;    // its close button, when it has one
  engine::Vec2 tapAt;                   // where a tap closes it or goes on
};

class Sight {
 public:
  explicit Sight(const engine::Engine& eng) : eng_(eng) {}

  // Looks at the screen as it stands now; the answers below are about this look.
  void Look();
  const std::vector<Seen>& seen() const { return seen_; }
  engine::Vec2 screen() const;

  std::optional<HandSeen> Hand() const;
  // The hand as drawn now, without a whole new look: the same picture the draw list would give
  // (shown, on a shown canvas, with its canvas groups' alpha), found alone, for following it
  // frame by frame.
  std::optional<HandSeen> HandNow() const;
  // The open holes of the tutorial's veil: the centres of their rings.
  std::vector<engine::Vec2> Holes() const;
  // The top-most popup: a shade over the whole window with a panel on it, not the tutorial's
  // veil while its hand shows.
  std::optional<PopupSeen> Popup() const;

  // What a tap at `at` reaches: the top-most object the event system hits there, none when
  // nothing takes taps there (or the event system is off).
  engine::GameObject* TopHit(engine::Vec2 at) const;
  // The object that handles a tap at `at`: the hit one or the nearest ancestor with a button
  // or another tap handler.
  engine::GameObject* TapTaker(engine::Vec2 at) const;
  // What is drawn over the thing a tap at `at` reaches, said in a few words; empty when the
  // player sees that thing (or nothing takes a tap there).
  std::string CoverAt(engine::Vec2 at) const;
  // What is drawn over the middle of `picture` that is not part of `own` (the thing the picture
  // shows, with its badges): a lock over an item, a panel over a button; empty when it shows.
  std::string CoverOver(const Seen& picture, const engine::GameObject* own) const;
  // Where `object` is on screen: the centre of its rectangle.
  static engine::Vec2 CentreOf(const engine::GameObject& object);

  // The screen as a player would name it: the top-most thing over the whole window and, when
  // there is one, the popup on it.
  std::string ScreenName() const;
  // The path of an object in the scene, for messages.
  static std::string PathOf(const engine::GameObject* object);

 private:
  bool CoversWindow(const Seen& s) const;
  static std::optional<HandSeen> HandIn(const Seen& s);
  bool IsGuide(const Seen& s, const engine::Canvas* handCanvas) const;

  const engine::Engine& eng_;
  engine::DrawList list_;
  std::vector<Seen> seen_;
};

}  // namespace testsupport::bot
