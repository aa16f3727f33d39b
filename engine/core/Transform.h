#pragma once
// Transform: position, rotation and scale of an object and its place among its siblings.
// The world is 2-D with depth: rotation turns around z, scale applies to x and y (z is kept).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Transform : public Component {
 public:
  Transform* parent() const { return parent_; }
  // This transform as a rectangle, or none for a plain one: the typed answer a cast would
  // give, at the cost of a load.
  RectTransform* asRect() const { return asRect_; }
  // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform* other) const;
  Transform* root();
  // Child by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

  Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformVector(Vec3 local) const;

  // Counts the changes among the children that a layout of them must see: a child added,
  // removed, moved among its siblings, switched on or off, re-placed or resized, or showing
  // content of another preferred size. A layout that saw the same count has nothing to redo.
  std::uint64_t childrenVersion() const { return childrenVersion_; }
  void ChildrenChanged() { ++childrenVersion_; }

 protected:
  // Called after the parent changed (RectTransform recomputes its layout here).
  virtual void OnParentChanged() {}
  // Called by SetParent, which knows whether the world position was kept; the default treats
  // both cases as OnParentChanged.
  virtual void OnParentSet(bool worldPositionStays) { OnParentChanged(); }

  struct Affine {  // x' = a*x + b*y + tx ; y' = c*x + d*y + ty ; z' = z + tz
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z + tz}; }
    Affine Then(const Affine& inner) const;  // this * inner
    Affine Inverse() const;
  };
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;

  RectTransform* asRect_ = nullptr;  // set by RectTransform

 private:
  friend class GameObject;
  friend class Engine;
  void DetachFromParent();

  std::uint64_t childrenVersion_ = 0;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
