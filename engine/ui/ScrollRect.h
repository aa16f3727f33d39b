#pragma once
// ScrollRect: a viewport through which a larger content is dragged. The content stays inside
// the viewport's edges (it cannot be dragged past its ends) and stops when the finger lifts.
// The normalised position runs from 0 (left, bottom) to 1 (right, top) on each axis; on an
// axis where the content is no larger than the viewport it reads 0 and cannot be moved.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // Raised with the normalised position whenever the content moved.
  Event<Vec2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // The visible area; its own rectangle when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  struct Bounds {
    Vec2 viewMin, viewMax, contentMin, contentMax;  // in the viewport's space
  };
  bool GetBounds(Bounds& b) const;
  // Moves the content by `delta` viewport units where scrolling is on, kept inside the edges.
  void MoveContent(Vec2 delta, bool xOn, bool yOn);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool dragging_ = false;
};

}  // namespace engine
