/*
 * Fits a root canvas to the screen and answers which root, sorting canvas and camera any canvas
 * works with. The layout setters end in UpdateRootLayout, which also runs when the canvas wakes,
 * is enabled and in each LateUpdate of a root, so screen and camera changes are picked up without
 * a notice. Mode and camera are read from the root, never from the nested canvas. The root is
 * cached against the engine's hierarchy version, so any code that reparents must move that version
 * on.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveInstances.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayers.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode m) {
  renderMode_ = m;
  UpdateRootLayout();
}

void Canvas::SetWorldCamera(Camera* c) {
  worldCamera_ = c;
  UpdateRootLayout();
}

void Canvas::SetPlaneDistance(float d) {
  planeDistance_ = d;
  UpdateRootLayout();
}

void Canvas::SetScaleFactor(float s) {
  // Written as a negation so that NaN is refused along with zero and negatives; the layout divides
  // by this factor.
  if (!(s > 0)) return;
  scaleFactor_ = s;
  UpdateRootLayout();
}

void Canvas::SetMaxAspect(float widthOverHeight) {
  const float a = widthOverHeight > 0 ? widthOverHeight : 0;
  // CanvasScaler sends the same value every frame, so an unchanged one costs no layout.
  if (a == maxAspect_) return;
  maxAspect_ = a;
  UpdateRootLayout();
}

float Canvas::LayoutScreenWidth() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // On a 1920 by 1080 screen with a limit of 0.5 the width is 1080 * 0.5 = 540; a 500 by 1080
  // screen keeps its 500.
  return maxAspect_ > 0 && w > h * maxAspect_ ? h * maxAspect_ : w;
}

int Canvas::sortingLayerIndex() const {
  int i = SortingLayers::Current().IndexOf(sortingLayerName_);
  return i < 0 ? 0 : i;
}

Canvas::Canvas() { LiveInstances<Canvas>::Add(this); }
Canvas::~Canvas() { LiveInstances<Canvas>::Remove(this); }

std::vector<Canvas*> Canvas::all() { return LiveInstances<Canvas>::Found(); }

// No canvas above it, which is exactly when it is its own root.
bool Canvas::isRootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas() == this; }

Canvas* Canvas::rootCanvas() {
  // Asked for every graphic every frame; the answer changes only with the hierarchy.
  const std::uint64_t version = Engine::Current().hierarchyVersion();
  if (rootVersion_ == version) return rootCache_;
  Canvas* root = this;
  // Walks right up to the top without stopping at the first canvas, so the last one found is the
  // outermost.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  rootCache_ = root;
  rootVersion_ = version;
  return root;
}

const Canvas* Canvas::sortingCanvas() const {
  const Canvas* c = this;
  // Starts at the parent so the search can't find c again. A canvas that isn't a root has one
  // above it, so neither the parent nor the result is null here.
  while (!c->isRootCanvas() && !c->overrideSorting_)
    c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
  return c;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera_.get();
    case RenderMode::WorldSpace:
      // Only world space falls back to the main camera; a camera canvas without one counts as an
      // overlay instead.
      return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
  }
  return nullptr;
}

bool Canvas::isOverlay() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
         (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_);
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const {
  // An overlay's world units are pixels already, so the point passes through unchanged.
  if (isOverlay()) return {screen.x, screen.y, 0};
  Camera* cam = eventCamera();
  if (!cam) return {screen.x, screen.y, 0};
  return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const {
  if (isOverlay()) return world.xy();
  Camera* cam = eventCamera();
  if (!cam) return world.xy();
  return cam->WorldToScreenPoint(world).xy();
}

void Canvas::OnEnable() {
  WantsLateUpdate(true);
  UpdateRootLayout();
}

void Canvas::LateUpdate() {
  if (!isRootCanvas()) {
    WantsLateUpdate(false);
    return;
  }
  UpdateRootLayout();
}

// Nested canvases have switched their LateUpdate off, so one that becomes a root here would never
// fit the screen unless woken. One that is still nested switches itself off again at its next
// LateUpdate.
void Canvas::OnDestroy() {
  // The canvases below may be roots now.
  for (Canvas* below : gameObject()->GetComponentsInChildren<Canvas>(true))
    if (below != this) below->WantsLateUpdate(true);
}

void Canvas::UpdateRootLayout() {
  if (!gameObject() || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  auto* rt = transform()->As<RectTransform>();
  if (!rt) return;
  const float screenW = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float w = LayoutScreenWidth();
  float s = scaleFactor_;
  // The positions set below are centres, which holds only with a centred pivot.
  if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
  // Size times scale gives pixels: 1920 by 1080 at factor 2 becomes 960 by 540 units, scaled by 2
  // again below.
  if (rt->sizeDelta() != Vec2{w / s, h / s}) rt->SetSizeDelta({w / s, h / s});
  Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
  if (!cam) {
    // Uses the full screen width, not the column's, which is what centres a narrower column.
    rt->SetLocalPosition({screenW / 2, h / 2, 0});
    rt->SetLocalScale({s, s, 1});
    rt->SetLocalEulerAngles({0, 0, 0});
    return;
  }
  // Fill the camera's view at the plane distance: one screen pixel is this many world units.
  float unitsPerPixel = 2 * cam->orthographicSize() / h;
  // The camera's centre is used as it stands, so the canvas follows a moving camera at its next
  // layout.
  Vec3 c = cam->transform()->position();
  rt->SetPosition({c.x, c.y, c.z + planeDistance_});
  rt->SetLocalScale({s * unitsPerPixel, s * unitsPerPixel, 1});
  rt->SetLocalEulerAngles({0, 0, 0});
}

}  // namespace engine
