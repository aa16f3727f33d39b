#pragma once
// Pointer events: what the event system knows about one finger, and the small interfaces a
// component implements to hear about it. A handler gets the event when the finger's object
// or one of its descendants is hit and no nearer object handles it.
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One hit of a raycast. The pointers hold for the frame they were made in.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Vec2 screenPosition;
  int sortingLayer = 0;
  int sortingOrder = 0;
  int depth = 0;  // place in drawing order; higher is drawn later, on top
  bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;     // the object that took the press (down or click)
  GameObject* rawPointerPress = nullptr;  // the object hit at the press
  GameObject* pointerDrag = nullptr;      // the object that will take (or takes) the drag
  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
