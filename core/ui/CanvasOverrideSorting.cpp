/*
 * Holds the chosen layer id and order in its fields and writes both to the canvas through Apply,
 * at Awake and after each setter.
 */
#include "core/ui/CanvasOverrideSorting.h"

#include "engine/ui/Camera.h"
#include "engine/ui/SortingLayers.h"

void CanvasOverrideSorting::Awake() {
  // The camera is set only here; the setters leave it alone.
  if (auto* c = canvas.get()) c->SetWorldCamera(engine::Camera::main());
  Apply();
}

// The id is stored as given, and Apply checks its range on each use.
void CanvasOverrideSorting::SetSortingLayerId(int id) {
  _sortingLayerId = id;
  Apply();
}

void CanvasOverrideSorting::SetSortingOrder(int order) {
  _sortingOrder = order;
  Apply();
}

std::vector<std::string> CanvasOverrideSorting::SortingLayerNames() { return engine::SortingLayers::Current().names(); }

void CanvasOverrideSorting::Apply() {
  auto* c = canvas.get();
  if (!c) return;
  const auto& names = engine::SortingLayers::Current().names();
  // An id past the registered layers draws on "Default", as an unknown layer does.
  const bool known = _sortingLayerId >= 0 && _sortingLayerId < static_cast<int>(names.size());
  // With three layers, ids 0 to 2 pick a name, while -1 or 3 gives "Default".
  c->SetSortingLayerName(known ? names[static_cast<std::size_t>(_sortingLayerId)] : "Default");
  c->SetSortingOrder(_sortingOrder);
}
