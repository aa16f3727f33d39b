#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return {};
}

Vec2 RectTransform::AnchorReference(const Rect& pr) const {
  return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Rect RectTransform::rect() const {
  Rect pr = ParentRect();
  float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::PlaceSelf() {
  Rect r = rect();
  lastSize_ = {r.width, r.height};
  Vec2 ref = AnchorReference(ParentRect());
  Transform::SetLocalPosition({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y,
                               localPosition().z});
}

void RectTransform::Relayout() {
  PlaceSelf();
  for (int i = 0; i < childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(GetChild(i))) c->Relayout();
}

void RectTransform::SetLocalPosition(Vec3 p) {
  Vec2 ref = AnchorReference(ParentRect());
  anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
  Transform::SetLocalPosition(p);
}

void RectTransform::SetAnchorMin(Vec2 v) {
  anchorMin_ = v;
  Relayout();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  anchorMax_ = v;
  Relayout();
}
void RectTransform::SetPivot(Vec2 v) {
  pivot_ = v;
  Relayout();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  anchoredPosition_ = v;
  PlaceSelf();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  Relayout();
}

Vec2 RectTransform::offsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x,
          anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
          anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  sizeDelta_ = sizeDelta_ - d;
  anchoredPosition_ = {anchoredPosition_.x + d.x * (1 - pivot_.x),
                       anchoredPosition_.y + d.y * (1 - pivot_.y)};
  Relayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  sizeDelta_ = sizeDelta_ + d;
  anchoredPosition_ = {anchoredPosition_.x + d.x * pivot_.x, anchoredPosition_.y + d.y * pivot_.y};
  Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = ParentRect();
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  Relayout();
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0}, Vec3{r.x + r.width, r.y + r.height, 0},
          Vec3{r.x + r.width, r.y, 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  for (Vec3& v : c) v = TransformPoint(v);
  return c;
}

void RectTransform::OnParentChanged() {
  // The transform was swapped in place (or moved by an older caller): keep where it stands.
  Rect r = rect();
  lastSize_ = {r.width, r.height};
  SetLocalPosition(localPosition());
  for (int i = 0; i < childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(GetChild(i))) c->Relayout();
}

void RectTransform::OnParentSet(bool worldPositionStays) {
  if (!worldPositionStays) {
    // The local values stay as they were and now read against the new parent.
    Relayout();
    return;
  }
  // SetParent already moved the local position to keep the world position (which updated
  // anchoredPosition); keep the rectangle's size as well where the anchors stretch.
  Rect pr = ParentRect();
  if (anchorMin_.x != anchorMax_.x) sizeDelta_.x = lastSize_.x - pr.width * (anchorMax_.x - anchorMin_.x);
  if (anchorMin_.y != anchorMax_.y)
    sizeDelta_.y = lastSize_.y - pr.height * (anchorMax_.y - anchorMin_.y);
  Relayout();
}

}  // namespace engine
