#pragma once
// Layout groups: place the active children of their object in a row, a column or a grid.
// They lay out in LateUpdate when something they read changed since their last layout (their
// own rectangle, their settings, the children: added, removed, reordered, switched on or off,
// re-placed, resized or showing content of another size), and whenever asked through
// ForceRebuildLayoutImmediate, which code calls after adding children when it needs their
// places in the same frame. Children are anchored to the top-left corner of the group.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  virtual void SetLayout() = 0;
  // Lays out when something the layout reads changed since the last one.
  void LateUpdate() override;
  void OnEnable() override { laidOut_ = false; }

  // Lays out every group in `root` and below it, inner groups first, so outer groups see the
  // sizes the inner ones settled on.
  static void ForceRebuildLayoutImmediate(RectTransform& root);

 protected:
  // The settings a layout reads, for telling whether they changed (padding and alignment
  // here; each kind adds its own).
  using Settings = std::array<float, 16>;
  virtual Settings CurrentSettings() const;
  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform* rect() const;
  // The fraction of free space left of (or above) the children for the alignment.
  float AlignX() const;
  float AlignY() const;
  // Puts a child's rectangle at `x` from the left and `y` from the top with the given size.
  static void Place(RectTransform& child, float x, float y, float w, float h);
  // The size a child asks for: its graphic's preferred size when it has one, else its own.
  static Vec2 PreferredSize(const RectTransform& child);

 private:
  // Lays out and remembers what the layout read.
  void LayOut();

  bool laidOut_ = false;
  Rect rect_;
  std::uint64_t childrenVersion_ = 0;
  Settings settings_{};
};

// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void SetLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  Settings CurrentSettings() const override;

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Axis startAxis = Axis::Horizontal;  // fill rows first, or columns first

  void SetLayout() override;
  // Columns and rows the current children take.
  int columns() const;
  int rows() const;

 protected:
  Settings CurrentSettings() const override;
};

}  // namespace engine
