#pragma once
// EventSystem: turns the frame's touches into pointer events on UI objects. Switch it off
// (disable the component) and the UI stops reacting. Only the first enabled one, `current()`,
// handles input.
//
// A press goes to the nearest object (the hit one or an ancestor) with a down handler, else a
// click handler; the click follows on release over the same handler. Moving a pressed finger
// further than `pixelDragThreshold` starts a drag on the nearest drag handler, which then
// gets every move and the end; when another object took the press, that object gets its up
// at once and no click (a list scrolled by a finger that landed on a button). Enter and exit
// follow the finger, and a finger leaving the screen exits everything it was over. An
// exception in a handler is logged with its object and the other handlers still run.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public Component {
 public:
  EventSystem();
  ~EventSystem() override;
  static EventSystem* current();

  float pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(float px) { dragThreshold_ = px; }

  // Every graphic under the point, top-most first: canvases drawn later (overlays, higher
  // sorting layers and orders) before earlier ones, then later in the hierarchy before
  // earlier. Raycast targets, masks and blocking canvas groups are honoured; alpha is not.
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
  // True while the finger (any finger for -1) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // The nearest object, from `start` up, with a component implementing H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start);
  // Calls `fn` on every active handler H of `go`; false when there was none. `what` names
  // the call in the log should a handler throw.
  template <class H, class F>
  static bool Execute(GameObject* go, const char* what, F&& fn);
  // Execute on the nearest handler from `start` up; returns the object that handled it.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* start, const char* what, F&& fn);

 private:
  struct Pointer {
    PointerEventData data;
    // The objects of `data` are re-read from these each frame, so a destroyed one reads none.
    Ref<GameObject> press, rawPress, drag;
    std::vector<Ref<GameObject>> hovered;  // enter was sent, exit is owed
  };
  void Refresh(Pointer& p);
  void DropPointers();
  void Press(Pointer& p);
  void Move(Pointer& p);
  void Release(Pointer& p, bool canceled);
  void UpdateHover(Pointer& p, GameObject* target);
  static void Guarded(Component* c, const char* what, const std::function<void()>& fn);

  float dragThreshold_ = 10;
  std::map<int, Pointer> pointers_;
  bool processing_ = false;
  bool dropPointers_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class H, class F>
bool EventSystem::Execute(GameObject* go, const char* what, F&& fn) {
  if (!go || !go->activeInHierarchy()) return false;
  bool any = false;
  for (Component* c : go->Components()) {
    auto* h = c->As<H>();
    if (!h || !c->isActiveAndEnabled()) continue;
    any = true;
    Guarded(c, what, [&] { fn(*h); });
  }
  return any;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
  for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
    for (Component* c : t->gameObject()->Components())
      if (c->As<H>() && c->isActiveAndEnabled()) return t->gameObject();
  return nullptr;
}

template <class H, class F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* start, const char* what, F&& fn) {
  GameObject* go = GetEventHandler<H>(start);
  if (go) Execute<H>(go, what, std::forward<F>(fn));
  return go;
}

}  // namespace engine
