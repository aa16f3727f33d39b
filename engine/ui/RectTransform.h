#pragma once
// RectTransform: a transform with a rectangle, placed relative to its parent's rectangle.
//
// The anchors (anchorMin, anchorMax) are fractions of the parent's rectangle; the pivot is the
// fraction of our own rectangle that sits at anchoredPosition, measured from the anchor point.
// sizeDelta is how much bigger the rectangle is than the distance between the anchors. The
// local position follows from these values and the parent's rectangle, so resizing a parent
// moves and stretches its children as their anchors say. Under a plain transform the parent's
// rectangle is an empty one at its origin.
//
// The rectangle is kept, not worked out on each call: a change of a value (or of the parent)
// places this transform again at once, and a rectangle that came out different is handed down
// to the children, as far as it changes something. A setter given the value it already holds
// does nothing.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() { asRect_ = this; }

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v);
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);
  // The corners of the rectangle relative to the anchors.
  Vec2 offsetMin() const;
  void SetOffsetMin(Vec2 v);
  Vec2 offsetMax() const;
  void SetOffsetMax(Vec2 v);
  // Sets the size along one axis, whatever the anchors' spread.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const { return rect_; }
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<Vec3, 4> GetWorldCorners() const;
  std::array<Vec3, 4> GetLocalCorners() const;

  // Keeps anchoredPosition in step with a position set from outside (SetPosition included).
  void SetLocalPosition(Vec3 p) override;

  // Places this transform and every one below it again from their values.
  void Relayout();

 protected:
  void OnParentChanged() override;
  void OnParentSet(bool worldPositionStays) override;

 private:
  // The parent as a rectangle, or none under a plain transform.
  RectTransform* rectParent() const { return parent() ? parent()->asRect() : nullptr; }
  Rect ParentRect() const;
  Vec2 AnchorReference(const Rect& parentRect) const;
  // Works out the rectangle and the local position from the values and the parent's
  // rectangle; a changed rectangle places the children again.
  void Place();
  void PlaceChildren();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  // The rectangle as last placed; kept across a re-parenting that keeps the world size.
  Rect rect_{-50, -50, 100, 100};
};

}  // namespace engine
