#pragma once
// CanvasOverrideSorting: puts a canvas in front of the main camera on a chosen sorting layer
// and order, so a panel built in a template sorts the same wherever it is created. The layer
// id is the layer's place among the project's sorting layers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

class CanvasOverrideSorting : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvas;

  int sortingLayerId() const { return _sortingLayerId; }
  int sortingOrder() const { return _sortingOrder; }
  // Editing either value applies it again.
  void SetSortingLayerId(int id);
  void SetSortingOrder(int order);
  // The sorting layers by name, bottom first, for choosing the id.
  static std::vector<std::string> SortingLayerNames();

  void Awake() override;

  int _sortingLayerId = 1;
  int _sortingOrder = 0;

 private:
  void Apply();
};
