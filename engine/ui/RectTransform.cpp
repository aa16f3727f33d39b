/*
 * Derives a rectangle's size and local position from its anchors, pivot, size delta and anchored
 * position, measured against the parent's rectangle. The setters store a value and call Place,
 * which recomputes both, passes a new size down to the children and tells the parent. Setting the
 * local position works the other way and derives the anchored position from it. A parent's rect_
 * must be up to date before its children are placed, because they read it as it stands.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

// Without a rect parent the anchors span nothing, so the size delta alone is the size.
Rect RectTransform::ParentRect() const {
  if (const RectTransform* p = rectParent()) return p->rect_;
  return {};
}

// The point between the anchors, at the pivot's fraction, from which the anchored position is
// measured.
Vec2 RectTransform::AnchorReference(const Rect& pr) const {
  return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::Place() {
  const Rect pr = ParentRect();
  const float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  const Rect r{-pivot_.x * w, -pivot_.y * h, w, h};
  const Vec2 ref = AnchorReference(pr);
  const Vec3 before = localPosition();
  const Vec3 local{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, before.z};
  // The rectangle is relative to the pivot, so a pivot change also counts as resized even when
  // width and height stay.
  const bool resized = r != rect_;
  const bool moved = local != before;
  rect_ = r;
  // The base version is called because the override would recompute the anchored position and
  // notify the parent itself.
  if (moved) Transform::SetLocalPosition(local);
  if (resized) PlaceChildren();
  if ((resized || moved) && parent()) parent()->ChildrenChanged();
}

void RectTransform::PlaceChildren() {
  for (int i = 0; i < childCount(); ++i)
    if (RectTransform* c = GetChild(i)->asRect()) c->Place();
}

// Place passes on only a changed rectangle; this goes down through the rect children regardless.
void RectTransform::Relayout() {
  Place();
  for (int i = 0; i < childCount(); ++i)
    if (RectTransform* c = GetChild(i)->asRect()) c->Relayout();
}

void RectTransform::SetLocalPosition(Vec3 p) {
  if (p == localPosition()) return;
  Vec2 ref = AnchorReference(ParentRect());
  anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
  Transform::SetLocalPosition(p);
  if (parent()) parent()->ChildrenChanged();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  if (v == anchorMin_) return;
  anchorMin_ = v;
  Place();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  Place();
}
void RectTransform::SetPivot(Vec2 v) {
  if (v == pivot_) return;
  pivot_ = v;
  Place();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  Place();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Place();
}

Vec2 RectTransform::offsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x,
          anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
          anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and leaves offsetMax alone. With position 10, size 100 and pivot
// 0.5, going from -40 to -20 gives size 80 and position 20, and the upper end stays at 60.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  if (d == Vec2{}) return;
  sizeDelta_ = sizeDelta_ - d;
  anchoredPosition_ = {anchoredPosition_.x + d.x * (1 - pivot_.x),
                       anchoredPosition_.y + d.y * (1 - pivot_.y)};
  Place();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  if (d == Vec2{}) return;
  sizeDelta_ = sizeDelta_ + d;
  anchoredPosition_ = {anchoredPosition_.x + d.x * pivot_.x, anchoredPosition_.y + d.y * pivot_.y};
  Place();
}

// Takes off what the anchors already span: a width of 150 under a parent of 200 with full stretch
// stores -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = ParentRect();
  Vec2 v = sizeDelta_;
  if (axis == Axis::Horizontal)
    v.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  else
    v.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(v);
}

// The order is lower left, upper left, upper right, lower right.
std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect& r = rect_;
  return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0}, Vec3{r.x + r.width, r.y + r.height, 0},
          Vec3{r.x + r.width, r.y, 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  const Affine world = WorldMatrix();  // one walk up the tree for all four
  for (Vec3& v : c) v = world.Apply(v);
  return c;
}

void RectTransform::OnParentChanged() {
  // The transform was swapped in place (or moved by an older caller): keep where it stands,
  // and place the children against the rectangle they now hang under.
  const Rect pr = ParentRect();
  const float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  rect_ = {-pivot_.x * w, -pivot_.y * h, w, h};
  const Vec2 ref = AnchorReference(pr);
  const Vec3 p = localPosition();
  anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
  PlaceChildren();
  if (parent()) parent()->ChildrenChanged();
}

void RectTransform::OnParentSet(bool worldPositionStays) {
  if (worldPositionStays) {
    // SetParent already moved the local position to keep the world position (which updated
    // anchoredPosition); keep the rectangle's size as well where the anchors stretch.
    Rect pr = ParentRect();
    // rect_ still holds the old size here, so this must run before Place overwrites it. A width of
    // 120 fully stretched under a new parent of 200 stores -80.
    if (anchorMin_.x != anchorMax_.x) sizeDelta_.x = rect_.width - pr.width * (anchorMax_.x - anchorMin_.x);
    if (anchorMin_.y != anchorMax_.y) sizeDelta_.y = rect_.height - pr.height * (anchorMax_.y - anchorMin_.y);
  }
  // Otherwise the local values stay as they were and now read against the new parent.
  Place();
}

}  // namespace engine
