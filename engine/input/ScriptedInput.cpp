/*
 * Queues finger and key operations and plays them back one frame at a time as an input provider.
 * The gesture methods reduce to single operations; each Sample takes the front frame, applies it
 * to the fingers that are down and reports the result. SampleKeys hands out the keys that the same
 * Sample collected, so it must run after it.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void ScriptedInput::Press(Vec2 p, int finger) { Queue({Op::Press, finger, p}); }
void ScriptedInput::MoveTo(Vec2 p, int finger) { Queue({Op::Move, finger, p}); }
void ScriptedInput::Release(int finger) { Queue({Op::Release, finger, {}}); }
void ScriptedInput::Cancel(int finger) { Queue({Op::Cancel, finger, {}}); }

void ScriptedInput::Wait(int frames) {
  // A count of zero or less queues nothing.
  for (int i = 0; i < frames; ++i) Queue({Op::Wait, 0, {}});
}

void ScriptedInput::Tap(Vec2 p, int finger) {
  Press(p, finger);
  Release(finger);
}

void ScriptedInput::Drag(const std::vector<Vec2>& path, int finger) {
  // An empty path has no point to press. A single point gives a press and a release without a
  // move.
  if (path.empty()) return;
  Press(path.front(), finger);
  for (std::size_t i = 1; i < path.size(); ++i) MoveTo(path[i], finger);
  Release(finger);
}

void ScriptedInput::PressKey(KeyCode key) {
  Op op{Op::Key, 0, {}};
  op.key = key;
  Queue(op);
}

Vec2 ScriptedInput::ScreenPointOf(const GameObject& target) {
  if (auto* rt = dynamic_cast<const RectTransform*>(target.transform())) {
    Rect r = rt->rect();
    // Aims at the middle of the rectangle, since the transform's own origin may lie elsewhere in
    // it.
    Vec3 centre = rt->TransformPoint({r.center().x, r.center().y, 0});
    return RectTransformUtility::WorldToScreenPoint(*rt, centre);
  }
  if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(target.transform()->position()).xy();
  // Without a main camera the world x and y are taken as screen pixels.
  return target.transform()->position().xy();
}

void ScriptedInput::Press(const GameObject& t, int finger) { Press(ScreenPointOf(t), finger); }
void ScriptedInput::MoveTo(const GameObject& t, int finger) { MoveTo(ScreenPointOf(t), finger); }
void ScriptedInput::Tap(const GameObject& t, int finger) { Tap(ScreenPointOf(t), finger); }

void ScriptedInput::Drag(const GameObject& from, const GameObject& to, int steps, int finger) {
  // Both points are worked out now, at queueing; objects that move before playback are not
  // followed.
  Vec2 a = ScreenPointOf(from), b = ScreenPointOf(to);
  std::vector<Vec2> path{a};
  // Keeps the division below from dividing by zero; one step jumps straight from start to end.
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(steps);
    path.push_back({Lerp(a.x, b.x, f), Lerp(a.y, b.y, f)});
  }
  Drag(path, finger);
}

void ScriptedInput::Sample(std::vector<Contact>& contacts) {
  contacts.clear();
  keys_.clear();
  std::map<int, Contact> lifted;
  if (!frames_.empty()) {
    for (const Op& op : frames_.front()) {
      switch (op.kind) {
        case Op::Press: down_[op.finger] = op.position; break;
        case Op::Move:
          // A move for a finger that is not down is dropped, so it cannot act as a press.
          if (down_.count(op.finger)) down_[op.finger] = op.position;
          break;
        case Op::Release:
        case Op::Cancel:
          if (auto it = down_.find(op.finger); it != down_.end()) {
            // Lifted at the position it last held, as the release itself carries none. The finger
            // leaves down_ here, so the lift is reported in this frame only.
            lifted[op.finger] = {op.finger, it->second, false, op.kind == Op::Cancel};
            down_.erase(it);
          }
          break;
        case Op::Wait: break;
        case Op::Key: keys_.push_back(op.key); break;
      }
    }
    frames_.pop_front();
  }
  // Runs even when no frame was queued: a pressed finger is reported as held until its release is
  // played. Held fingers come before lifted ones, and InputState takes the first counted contact
  // as the mouse.
  for (auto& [id, pos] : down_) contacts.push_back({id, pos, true, false});
  for (auto& [id, c] : lifted) contacts.push_back(c);
}

void ScriptedInput::SampleKeys(std::vector<KeyCode>& pressed) { pressed = keys_; }

}  // namespace engine
