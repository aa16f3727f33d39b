/*
 * Computes world placement on demand by climbing the parent chain and keeps the sibling lists in
 * step when objects move. Only local position, angles and scale are stored; world values are
 * derived at each call, and world setters convert back through the parent. An object without a
 * parent is listed among its scene's roots instead, so re-parenting and sibling order work on one
 * of the two lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

// The inner transform is applied to a point first, then this one. With this one turned by 90
// degrees and shifted by tx 10, an inner shift of (2, 0) becomes tx 10, ty 2.
Transform::Affine Transform::Affine::Then(const Affine& in) const {
  Affine r;
  r.a = a * in.a + b * in.c;
  r.b = a * in.b + b * in.d;
  r.c = c * in.a + d * in.c;
  r.d = c * in.b + d * in.d;
  r.tx = a * in.tx + b * in.ty + tx;
  r.ty = c * in.tx + d * in.ty + ty;
  r.tz = tz + in.tz;
  return r;
}

Transform::Affine Transform::Affine::Inverse() const {
  Affine r;
  float det = a * d - b * c;
  // A scale of 0 on x or y leaves nothing to invert. The identity is returned, so a point passes
  // through unchanged instead of being divided by zero.
  if (det == 0) return r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Undoes the shift after the inverse rotation and scale, hence the use of the new r.a to r.d
  // here.
  r.tx = -(r.a * tx + r.b * ty);
  r.ty = -(r.c * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

Transform::Affine Transform::LocalMatrix() const {
  // Only the z angle enters the matrix; the x and y angles are stored but turn nothing.
  float rad = localEuler_.z * kDegToRad;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine m;
  m.a = cs * localScale_.x;
  m.b = -sn * localScale_.y;
  m.c = sn * localScale_.x;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.tz = localPosition_.z;
  return m;
}

Transform::Affine Transform::WorldMatrix() const {
  // Recurses to the root, so the cost grows with depth and a cycle among parents would never end;
  // SetParent refuses to make one.
  return parent_ ? parent_->WorldMatrix().Then(LocalMatrix()) : LocalMatrix();
}

void Transform::SetLocalPosition(Vec3 p) { localPosition_ = p; }
void Transform::SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
void Transform::SetLocalScale(Vec3 s) { localScale_ = s; }

Vec3 Transform::position() const {
  Affine w = WorldMatrix();
  return {w.tx, w.ty, w.tz};
}

void Transform::SetPosition(Vec3 world) {
  // Goes through the virtual SetLocalPosition, so a subclass that overrides it also sees world
  // placement.
  SetLocalPosition(parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world);
}

// Sums z up the chain without wrapping: 350 under a parent at 20 gives 370. The x and y angles are
// the local ones.
Vec3 Transform::eulerAngles() const {
  float z = localEuler_.z;
  for (Transform* p = parent_; p; p = p->parent_) z += p->localEuler_.z;
  return {localEuler_.x, localEuler_.y, z};
}

void Transform::SetEulerAngles(Vec3 world) {
  float pz = parent_ ? parent_->eulerAngles().z : 0;
  localEuler_ = {world.x, world.y, world.z - pz};
}

// Multiplies the scales axis by axis; rotations between the levels do not enter the product.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return WorldMatrix().Inverse().Apply(world);
}

Vec3 Transform::TransformVector(Vec3 local) const {
  Affine w = WorldMatrix();
  // A vector has no place, so the shift is dropped and only rotation and scale act on it.
  w.tx = w.ty = w.tz = 0;
  return w.Apply(local);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  if (Scene* s = gameObject()->scene()) {
    auto it = std::find(s->roots_.begin(), s->roots_.end(), gameObject());
    return static_cast<int>(it - s->roots_.begin());
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts the list without the item: in A, B, C, moving A to 1 leaves B, C and gives
    // B, A, C. Clamping is what lets SetAsLastSibling pass a huge index.
    int i = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + i, item);
  };
  if (parent_) {
    move(parent_->children_, this);
    parent_->ChildrenChanged();
  } else if (Scene* s = gameObject()->scene()) {
    move(s->roots_, gameObject());
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse an
  // object as its own parent.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Follows the first child that matches each name and does not go back to try a later sibling of
// the same name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// Leaves the object in neither a parent's list nor a scene's; SetParent puts it into its new list
// right after.
void Transform::DetachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_->ChildrenChanged();
    parent_ = nullptr;
  } else if (Scene* s = gameObject()->scene_) {
    std::erase(s->roots_, gameObject());
    gameObject()->scene_ = nullptr;
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  GameObject* go = gameObject();
  // Everything that depends on the old parent or scene is read before the detach, which clears
  // both links.
  bool wasActive = go->activeInHierarchy();
  Scene* scene = go->scene();
  Vec3 worldPos = position();
  float worldZ = eulerAngles().z;
  Vec3 worldScale = lossyScale();

  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    parent->ChildrenChanged();
  } else {
    Engine& e = Engine::Current();
    // A former root never gets here, since its parent was already null. A child stays in the scene
    // it was in, and the target scene serves only when it had none.
    Scene* s = scene ? scene : e.scenes.TargetScene();
    s->roots_.push_back(go);
    go->scene_ = s;
  }

  if (worldPositionStays) {
    // The new parent is already linked, so the saved world values are converted against it. A
    // world scale of 2 under a parent scale of 4 becomes 0.5; where the parent scale is 0, the
    // world scale is taken over as it is.
    SetPosition(worldPos);
    localEuler_.z = worldZ - (parent_ ? parent_->eulerAngles().z : 0);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  go->RefreshActiveInHierarchy();
  Engine::Current().HierarchyChanged();
  OnParentSet(worldPositionStays);
  bool nowActive = go->activeInHierarchy();
  // Reported only when the new chain of parents switched the object on or off, compared with the
  // state before the move.
  if (wasActive != nowActive) Engine::Current().HierarchyActiveChanged(go, nowActive);
  Engine::Current().ParentChanged(this);
}

}  // namespace engine
