#pragma once
// ItemInfo::AdjustSettings: an element of the information popup that follows the number of rows
// in use, with one value per last row index; an index past the list takes the last value.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace ItemInfo {

struct AdjustSettings {
  engine::Ref<engine::RectTransform> RectTransform;
  std::vector<float> Heights;

  // The value for the last row index `row`; 0 without values.
  float HeightAt(int row) const {
    if (Heights.empty()) return 0;
    if (row < 0) row = 0;
    return Heights[static_cast<std::size_t>(row) < Heights.size() ? static_cast<std::size_t>(row) : Heights.size() - 1];
  }
};

}  // namespace ItemInfo
