/*
 * Places the active children of a group in a row, a column or a grid, from LateUpdate when a
 * remembered input differs or at once on a forced rebuild. Both ways end in LayOut, which runs the
 * kind's SetLayout and then records the rectangle, children version and settings. SetLayout
 * measures, works out the free space and hands each child's rectangle to Place, with y counted
 * downward. A new setting that affects placement must also go into CurrentSettings, or changing it
 * triggers no layout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Children are visited before the object's own groups are added, which gives the inner-first
// order. An inactive object drops its whole subtree.
void CollectGroups(Transform* t, std::vector<LayoutGroup*>& out) {
  if (!t->gameObject()->activeInHierarchy()) return;
  for (int i = 0; i < t->childCount(); ++i) CollectGroups(t->GetChild(i), out);
  for (LayoutGroup* g : t->gameObject()->GetComponents<LayoutGroup>())
    if (g->isActiveAndEnabled()) out.push_back(g);
}
}  // namespace

void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<LayoutGroup*> groups;
  CollectGroups(&root, groups);
  for (LayoutGroup* g : groups) g->LayOut();
}

void LayoutGroup::LateUpdate() {
  RectTransform* self = rect();
  if (!self) return;
  // OnEnable clears laidOut_, so a group switched back on lays out once even when nothing else
  // differs.
  if (laidOut_ && self->rect() == rect_ && self->childrenVersion() == childrenVersion_ &&
      CurrentSettings() == settings_)
    return;
  LayOut();
}

void LayoutGroup::LayOut() {
  SetLayout();
  // What the layout itself moved counts as read: the next frame has nothing to redo.
  if (RectTransform* self = rect()) {
    rect_ = self->rect();
    childrenVersion_ = self->childrenVersion();
  }
  settings_ = CurrentSettings();
  laidOut_ = true;
}

// The base owns slots 0 to 4 and each kind continues from 5. Unused slots stay 0, so whole arrays
// can be compared.
LayoutGroup::Settings LayoutGroup::CurrentSettings() const {
  Settings s{};
  s[0] = padding.left;
  s[1] = padding.right;
  s[2] = padding.top;
  s[3] = padding.bottom;
  s[4] = static_cast<float>(childAlignment);
  return s;
}

LayoutGroup::Settings HorizontalOrVerticalLayoutGroup::CurrentSettings() const {
  Settings s = LayoutGroup::CurrentSettings();
  s[5] = spacing;
  s[6] = childControlWidth;
  s[7] = childControlHeight;
  s[8] = childForceExpandWidth;
  s[9] = childForceExpandHeight;
  return s;
}

LayoutGroup::Settings GridLayoutGroup::CurrentSettings() const {
  Settings s = LayoutGroup::CurrentSettings();
  s[5] = cellSize.x;
  s[6] = cellSize.y;
  s[7] = spacing.x;
  s[8] = spacing.y;
  s[9] = static_cast<float>(constraint);
  s[10] = static_cast<float>(constraintCount);
  s[11] = static_cast<float>(startAxis);
  return s;
}

RectTransform* LayoutGroup::rect() const { return transform()->asRect(); }

// Keeps sibling order. It tests activeSelf, so a group under an inactive ancestor still counts its
// own switched-on children.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    RectTransform* c = t->GetChild(i)->asRect();
    if (c && c->gameObject()->activeSelf()) out.push_back(c);
  }
  return out;
}

// The alignment value is read as row * 3 + column: 5 gives column 2 and row 1, so AlignX is 1 and
// AlignY is 0.5.
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) / 2; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) / 2; }

// With both anchors on one point the size delta is the plain size. The anchored position locates
// the pivot and y grows upward, hence the minus: x 10, y 20, size 100 by 40 and a centred pivot
// give (60, -40).
void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h) {
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta({w, h});
  Vec2 pv = child.pivot();
  child.SetAnchoredPosition({x + w * pv.x, -(y + h * (1 - pv.y))});
}

// Both numbers come from the first enabled graphic that reports a positive one, so the other may
// be 0.
Vec2 LayoutGroup::PreferredSize(const RectTransform& child) {
  for (Graphic* g : child.gameObject()->GetComponents<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    float w = g->preferredWidth(), h = g->preferredHeight();
    if (w > 0 || h > 0) return {w, h};
  }
  Rect r = child.rect();
  return {r.width, r.height};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  RectTransform* self = rect();
  if (!self) return;
  auto children = LayoutChildren();
  Rect r = self->rect();
  float innerW = r.width - padding.left - padding.right;
  float innerH = r.height - padding.top - padding.bottom;
  // Along the main axis (x for a row, y for a column) and across it.
  float innerMain = vertical_ ? innerH : innerW, innerCross = vertical_ ? innerW : innerH;
  bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

  std::vector<Vec2> sizes;  // (main, cross)
  float total = 0;
  for (RectTransform* c : children) {
    Vec2 own{c->rect().width, c->rect().height};
    Vec2 pref = PreferredSize(*c);
    Vec2 use{controlMain ? (vertical_ ? pref.y : pref.x) : (vertical_ ? own.y : own.x),
             controlCross ? (vertical_ ? pref.x : pref.y) : (vertical_ ? own.x : own.y)};
    // Expansion across the axis replaces the preferred size and needs the matching control flag;
    // without it the child keeps its own size.
    if (controlCross && expandCross) use.y = innerCross;
    sizes.push_back(use);
    total += use.x;
  }
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  total += spacing * static_cast<float>(n - 1);
  float free = innerMain - total;
  // Shares the spare room equally: 300 inside, children of 100 and 60 and a spacing of 20 leave
  // 120, so they become 160 and 120. Nothing is left to align afterwards.
  if (controlMain && expandMain && free > 0) {
    for (Vec2& s : sizes) s.x += free / static_cast<float>(n);
    free = 0;
  }
  float alignMain = vertical_ ? AlignY() : AlignX();
  float alignCross = vertical_ ? AlignX() : AlignY();
  // Children that overflow start at the leading padding and run past the far end, whatever the
  // alignment.
  float cursor = (vertical_ ? padding.top : padding.left) + std::max(0.0f, free) * alignMain;
  for (int i = 0; i < n; ++i) {
    Vec2 s = sizes[static_cast<std::size_t>(i)];
    float cross = (vertical_ ? padding.left : padding.top) + (innerCross - s.y) * alignCross;
    // Sizes are held as (main, cross), so a column swaps them back to width and height.
    if (vertical_)
      Place(*children[static_cast<std::size_t>(i)], cross, cursor, s.y, s.x);
    else
      Place(*children[static_cast<std::size_t>(i)], cursor, cross, s.x, s.y);
    cursor += s.x + spacing;
  }
}

int GridLayoutGroup::columns() const {
  int n = static_cast<int>(LayoutChildren().size());
  if (n == 0) return 0;
  int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount: return std::min(count, n);
    // Rounds up so that no child is left over: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    case Constraint::FixedRowCount: return (n + count - 1) / count;
    case Constraint::Flexible: {
      RectTransform* self = rect();
      float inner = self ? self->rect().width - padding.left - padding.right : 0;
      // A row has one gap fewer than cells, so one spacing is added before dividing: 320 inside,
      // cells of 100 and gaps of 10 give 330 / 110 = 3. The small addend keeps rounding error from
      // turning an exact fit into 2.
      int fit = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x) + 1e-4f));
      return std::clamp(fit, 1, n);
    }
  }
  return 1;
}

int GridLayoutGroup::rows() const {
  int n = static_cast<int>(LayoutChildren().size());
  int cols = columns();
  return cols == 0 ? 0 : (n + cols - 1) / cols;
}

void GridLayoutGroup::SetLayout() {
  RectTransform* self = rect();
  if (!self) return;
  auto children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cols = columns(), rowCount = rows();
  if (startAxis == Axis::Vertical && constraint != Constraint::FixedColumnCount) {
    // Columns first: as many rows as fit (or as fixed), then the columns follow.
    rowCount = constraint == Constraint::FixedRowCount ? std::min(std::max(1, constraintCount), n)
                                                       : (n + cols - 1) / cols;
    // Filling downward can need fewer columns than fit across: 5 children with room for 4 columns
    // give 2 rows, and then only 3 columns.
    cols = (n + rowCount - 1) / rowCount;
  }
  Rect r = self->rect();
  float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
  float blockH = rowCount * cellSize.y + (rowCount - 1) * spacing.y;
  // The grid is aligned as one block, so a short last row is not centred by itself. Free space may
  // be negative here, and a centred grid that is too large then sticks out on both sides.
  float x0 = padding.left + (r.width - padding.left - padding.right - blockW) * AlignX();
  float y0 = padding.top + (r.height - padding.top - padding.bottom - blockH) * AlignY();
  for (int i = 0; i < n; ++i) {
    // With 3 columns filled by rows, child 4 lands in column 1, row 1; with 2 rows filled by
    // columns, in column 2, row 0.
    int col = startAxis == Axis::Horizontal ? i % cols : i / rowCount;
    int row = startAxis == Axis::Horizontal ? i / cols : i % rowCount;
    Place(*children[static_cast<std::size_t>(i)], x0 + col * (cellSize.x + spacing.x),
          y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

}  // namespace engine
