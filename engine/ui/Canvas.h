#pragma once
// Canvas: the root of a tree of UI elements. A root canvas sizes its own RectTransform to the
// screen (divided by its scale factor) and places it according to its render mode:
//  - ScreenSpaceOverlay: world units are screen pixels, drawn over everything;
//  - ScreenSpaceCamera: a plane `planeDistance` in front of the render camera, filling its
//    view (without a camera it behaves as an overlay);
//  - WorldSpace: left where its builder put it; the render camera only converts points.
// Sorting: a nested canvas uses its parent's sorting unless overrideSorting is set.
// With a maximum aspect, a root canvas on a screen wider than that keeps a column of that
// aspect at the screen's full height, centred (a portrait layout in a landscape window).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;
  // Every canvas FindObjectsOfType<Canvas>() would give, without searching the scene.
  static std::vector<Canvas*> all();

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m);
  Camera* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(Camera* c);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d);

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  // The place of the sorting layer from the bottom; a name that is not registered sorts as
  // "Default".
  int sortingLayerIndex() const;
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }

  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float s);
  // Width over height; 0: none, the canvas takes the whole screen.
  float maxAspect() const { return maxAspect_; }
  void SetMaxAspect(float widthOverHeight);
  // The screen width a root canvas lays itself out in: the screen's, or the column's.
  float LayoutScreenWidth() const;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The canvas whose layer and order this one is drawn with.
  const Canvas* sortingCanvas() const;
  // The camera that turns screen points into this canvas's world: none for an overlay.
  Camera* eventCamera() const;
  // True when the canvas is drawn as an overlay (also ScreenSpaceCamera without a camera).
  bool isOverlay() const;

  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;

  // Fits a root canvas's rectangle to the screen; runs every frame and on changes.
  void UpdateRootLayout();

  void Awake() override { UpdateRootLayout(); }
  void OnEnable() override;
  // A root canvas follows the screen every frame. A nested one has nothing to fit: it leaves the
  // frame until the tree above it changes (a new parent, a canvas above it gone).
  void LateUpdate() override;
  void OnTransformParentChanged() override { WantsLateUpdate(true); }
  void OnDestroy() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  float maxAspect_ = 0;
  // The top-most canvas at or above this one, as of a hierarchy version.
  Canvas* rootCache_ = nullptr;
  std::uint64_t rootVersion_ = ~std::uint64_t{0};
};

}  // namespace engine
