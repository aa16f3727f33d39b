/*
 * Turns each frame's touches into pointer events on UI objects. For every touch Update casts a
 * ray, stores the front hit in that finger's record, and passes the record to Press, Move or
 * Release by phase, with UpdateHover sending enter and exit. The record lives in pointers_ from
 * the first sight of a touch until it ends, and carries the pressed, dragged and hovered objects
 * between frames. Handlers run in the middle of this and may disable the system, so dropping the
 * records waits until the loop is over.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/LiveInstances.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

EventSystem::EventSystem() { LiveInstances<EventSystem>::Add(this); }
EventSystem::~EventSystem() { LiveInstances<EventSystem>::Remove(this); }

EventSystem* EventSystem::current() {
  return LiveInstances<EventSystem>::First([](EventSystem* es) { return es->enabled(); });
}

void EventSystem::Awake() { Input::State(); }

void EventSystem::Guarded(Component* c, const char* what, const std::function<void()>& fn) {
  Engine::Current().Guard(c, what, fn);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
  struct Hit {
    RaycastResult r;
    bool overlay;
    float cameraDepth;
  };
  std::vector<Hit> hits;
  int depth = 0;
  for (Graphic* g : Engine::Current().FindObjectsOfType<Graphic>()) {
    // Counted before the filters, so depth is the graphic's place among all found graphics, hit or
    // not.
    ++depth;
    Canvas* canvas = g->canvas();
    if (!canvas || !canvas->isActiveAndEnabled() || !g->Raycast(screenPoint)) continue;
    const Canvas* sorting = canvas->sortingCanvas();
    Hit h;
    h.r.gameObject = g->gameObject();
    h.r.graphic = g;
    h.r.canvas = canvas;
    h.r.screenPosition = screenPoint;
    h.r.sortingLayer = sorting->sortingLayerIndex();
    h.r.sortingOrder = sorting->sortingOrder();
    h.r.depth = depth;
    h.overlay = canvas->isOverlay();
    Camera* cam = canvas->eventCamera();
    h.cameraDepth = cam ? cam->depth() : 0;
    hits.push_back(h);
  }
  // The same keys as the draw list but compared with greater-than, so what is painted last comes
  // first and the front of the list is what the player sees on top.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return std::make_tuple(a.overlay, a.cameraDepth, a.r.sortingLayer, a.r.sortingOrder, a.r.depth) >
           std::make_tuple(b.overlay, b.cameraDepth, b.r.sortingLayer, b.r.sortingOrder, b.r.depth);
  });
  std::vector<RaycastResult> out;
  out.reserve(hits.size());
  for (Hit& h : hits) out.push_back(h.r);
  return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (auto& [id, p] : pointers_) {
    // The id -1 asks about any pointer.
    if (pointerId != -1 && id != pointerId) continue;
    for (auto& h : p.hovered)
      if (h) return true;
  }
  return false;
}

// Copies the refs into the plain pointers that handlers read. Call it after changing press,
// rawPress or drag, or handlers are shown the old objects.
void EventSystem::Refresh(Pointer& p) {
  p.data.pointerPress = p.press.get();
  p.data.rawPointerPress = p.rawPress.get();
  p.data.pointerDrag = p.drag.get();
}

void EventSystem::Update() {
  // A second event system (a scene loaded with its own) stays quiet, or every tap would
  // count twice.
  if (current() != this) return;
  // Held as a copy, so the loop doesn't depend on the input state while handlers run.
  const auto touches = Input::State().touches();
  // While this is set OnDisable leaves pointers_ alone; clearing the map here would leave p and d
  // dangling.
  processing_ = true;
  for (const Touch& t : touches) {
    if (!isActiveAndEnabled()) break;  // a handler switched us off
    Pointer& p = pointers_[t.fingerId];
    PointerEventData& d = p.data;
    d.pointerId = t.fingerId;
    d.position = t.position;
    d.delta = t.deltaPosition;
    auto hits = RaycastAll(t.position);
    // A miss stores an empty result, so the hit of an earlier frame can't linger.
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Refresh(p);
    switch (t.phase) {
      case TouchPhase::Began:
        UpdateHover(p, d.pointerCurrentRaycast.gameObject);
        Press(p);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        UpdateHover(p, d.pointerCurrentRaycast.gameObject);
        Move(p);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // Release comes before the hover is cleared, so the up and click handlers run while the
        // pointer still counts as over the object.
        Release(p, t.phase == TouchPhase::Canceled);
        UpdateHover(p, nullptr);
        // After this p and d are gone. A later touch with the same finger id starts from a new
        // record.
        pointers_.erase(t.fingerId);
        break;
    }
  }
  processing_ = false;
  if (dropPointers_) DropPointers();
}

void EventSystem::Press(Pointer& p) {
  PointerEventData& d = p.data;
  // The press data is filled in before any handler runs, because OnPointerDown receives it.
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  d.eligibleForClick = true;
  d.dragging = false;
  d.delta = {};
  GameObject* hit = d.pointerCurrentRaycast.gameObject;
  GameObject* press =
      ExecuteHierarchy<IPointerDownHandler>(hit, "OnPointerDown", [&](IPointerDownHandler& h) {
        h.OnPointerDown(d);
      });
  // An object that handles clicks but not presses must still be remembered, or Release would find
  // nothing to click.
  if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
  p.press = press;
  p.rawPress = hit;
  // Looked up separately, since the drag may belong to an ancestor: a button is pressed while the
  // list around it is dragged.
  p.drag = GetEventHandler<IDragHandler>(hit);
  Refresh(p);
}

void EventSystem::Move(Pointer& p) {
  PointerEventData& d = p.data;
  GameObject* drag = p.drag.get();
  if (!drag) return;
  // Measured from where the press began, not from the last frame, so slow moves add up: with a
  // threshold of 10, three moves of 4 pixels the same way start the drag on the third.
  if (!d.dragging && Vec2::Distance(d.pressPosition, d.position) >= dragThreshold_) {
    d.dragging = true;
    Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // Once an ancestor or other object takes the drag, the pressed one gets its up event now and
    // loses its click. When both are the same object the press stays, and a click can still
    // follow.
    if (GameObject* press = p.press.get(); press && press != drag) {
      Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      p.press.Reset();
      p.rawPress.Reset();
      Refresh(p);
    }
  }
  // A finger that rests sends nothing, but the move that begins a drag also delivers its first
  // OnDrag.
  if (d.dragging && d.delta != Vec2{})
    Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, bool canceled) {
  PointerEventData& d = p.data;
  GameObject* press = p.press.get();
  if (press) Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject);
  // A click needs the release to fall on the same handler as the press; sliding off and lifting
  // gives only the up event. A cancelled touch never clicks.
  if (!canceled && press && d.eligibleForClick && press == clickHandler) {
    ++d.clickCount;
    Execute<IPointerClickHandler>(press, "OnPointerClick",
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  // Runs for cancelled touches too, so each OnBeginDrag whose object still exists is matched by an
  // end. The dragging flag is cleared only afterwards, so the up, click and end handlers can still
  // read it.
  if (GameObject* drag = p.drag.get(); drag && d.dragging)
    Execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  p.press.Reset();
  p.rawPress.Reset();
  p.drag.Reset();
  Refresh(p);
}

// Compares the target and its ancestors with the chain hovered before and tells only those that
// differ. Moving from one button to another in the same panel sends an exit to the first and an
// enter to the second, and nothing to the panel. A null target gives an empty chain, so everything
// is exited.
void EventSystem::UpdateHover(Pointer& p, GameObject* target) {
  std::vector<GameObject*> chain;
  for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent())
    chain.push_back(t->gameObject());
  auto inChain = [&](GameObject* go) { return std::find(chain.begin(), chain.end(), go) != chain.end(); };
  PointerEventData& d = p.data;
  for (auto& ref : p.hovered) {
    GameObject* go = ref.get();
    if (go && !inChain(go))
      Execute<IPointerExitHandler>(go, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  }
  std::vector<Ref<GameObject>> next;
  for (GameObject* go : chain) {
    bool was = std::any_of(p.hovered.begin(), p.hovered.end(),
                           [&](const Ref<GameObject>& r) { return r.get() == go; });
    if (!was)
      Execute<IPointerEnterHandler>(go, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    next.emplace_back(go);
  }
  // Replaced only after the loops, which still need the old list to tell who was already entered.
  p.hovered = std::move(next);
  d.pointerEnter = target;
}

void EventSystem::OnDisable() {
  // A handler may switch us off in the middle of a frame's events; let them finish first.
  if (processing_)
    dropPointers_ = true;
  else
    DropPointers();
}

void EventSystem::DropPointers() {
  dropPointers_ = false;
  // The records move to a local first, so exit handlers that look at pointers_ find it empty and
  // can't disturb this loop. The clear is needed because a moved-from container has no promised
  // content.
  auto pointers = std::move(pointers_);
  pointers_.clear();
  for (auto& [id, p] : pointers) UpdateHover(p, nullptr);
}

}  // namespace engine
