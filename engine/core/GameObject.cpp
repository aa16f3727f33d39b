/*
 * Builds scene nodes, keeps their active flags current and swaps their parts. Ownership of a new
 * node goes to the engine, while parent, child and root lists hold plain pointers, so each change
 * here has to update both ends of a link. Activity is cached per object and pushed down the tree
 * when it changes, and the engine is told of added components and changed hierarchies.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  transform_ = std::make_unique<Transform>();
  transform_->gameObject_ = this;
  transform_->awakened_ = true;
}

GameObject::~GameObject() {
  components_.clear();
  transform_.reset();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& e = Engine::Current();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  e.Own(std::move(owned));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_.get());
    parent->ChildrenChanged();
    // A new object's own flag is true, so its state in the hierarchy is simply its parent's.
    go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    Scene* s = e.scenes.TargetScene();
    s->roots_.push_back(go);
    go->scene_ = s;
  }
  return go;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31)
    throw std::invalid_argument("layer " + std::to_string(layer) + " of '" + name_ +
                                "' is outside 0-31");
  layer_ = layer;
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->parent_;
  const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // and so is every flag below
  activeInHierarchy_ = now;
  for (Transform* child : transform_->children_) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  bool before = activeInHierarchy_;
  activeSelf_ = value;
  // The parent is told even when the object's state in the hierarchy stays the same, as under an
  // inactive parent; the engine call below is skipped then.
  if (Transform* parent = transform_->parent_) parent->ChildrenChanged();
  RefreshActiveInHierarchy();
  bool after = activeInHierarchy_;
  if (before != after) Engine::Current().HierarchyActiveChanged(this, after);
}

Scene* GameObject::scene() const {
  const Transform* t = transform_.get();
  while (t->parent_) t = t->parent_;
  return t->gameObject()->scene_;
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> out{transform_.get()};
  for (auto& c : components_) out.push_back(c.get());
  return out;
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  Engine::Current().ComponentAdded(raw);
  return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  Transform* old = transform_.get();
  t->gameObject_ = this;
  t->awakened_ = true;
  t->parent_ = old->parent_;
  t->children_ = old->children_;
  t->localPosition_ = old->localPosition_;
  t->localEuler_ = old->localEuler_;
  t->localScale_ = old->localScale_;
  if (t->parent_) {
    // Overwriting the pointer in its slot keeps the sibling order, which erasing and appending
    // would lose.
    for (auto*& c : t->parent_->children_)
      if (c == old) c = t.get();
    t->parent_->ChildrenChanged();
  }
  // One above the old count, so the number does not fall back when the transform is replaced.
  t->childrenVersion_ = old->childrenVersion_ + 1;
  for (Transform* c : t->children_) c->parent_ = t.get();
  // This frees the old transform, so parent and children must already point to the new one, and
  // `old` may not be used afterwards.
  transform_ = std::move(t);
  Engine::Current().HierarchyChanged();
  transform_->OnParentChanged();
}

}  // namespace engine
