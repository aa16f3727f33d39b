/*
 * Checks where layout groups put their children, in a 400 by 300 panel built before each test. A
 * test sets the group's fields, adds children, forces a rebuild or steps the engine, and reads the
 * result through Slot, which measures from the parent's top-left corner with y running down. The
 * last test also counts layout passes, holding a group to one pass for a change it reads and none
 * otherwise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testsupport::UiFixture;

namespace {

class LayoutGroupTest : public ::testing::Test, public UiFixture {
 protected:
  RectTransform* panel;
  void SetUp() override {
    panel = static_cast<RectTransform*>(Box("Panel", canvasObject->transform(), 0, 0, 400, 300)
                                            ->transform());
  }
  // The offset given to Box is a throwaway, since the group moves the child. The size matters
  // wherever the group does not control that axis.
  RectTransform* Child(const char* name, float w, float h) {
    return static_cast<RectTransform*>(Box(name, panel, 0, 0, w, h)->transform());
  }
  // The child's rectangle as (left, top) from the panel's top-left corner, then its size.
  static Rect Slot(RectTransform* c) {
    // Corner 0 is bottom left, 1 top left and 2 top right. World y grows upwards, hence the
    // parent's top minus the child's. The differences are in world units, so they match local
    // sizes only while nothing above is scaled.
    auto corners = c->GetWorldCorners();
    auto* parent = static_cast<RectTransform*>(c->parent());
    auto pc = parent->GetWorldCorners();
    return {corners[1].x - pc[1].x, pc[1].y - corners[1].y, corners[2].x - corners[1].x,
            corners[1].y - corners[0].y};
  }
};

TEST_F(LayoutGroupTest, VerticalStacksWithPaddingSpacingAndAlignment) {
  auto* g = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  g->padding = {10, 10, 20, 0};
  g->spacing = 5;
  g->childAlignment = TextAnchor::UpperCenter;
  auto* a = Child("A", 100, 50);
  auto* b = Child("B", 200, 30);
  auto* hidden = Child("Hidden", 10, 10);
  hidden->gameObject()->SetActive(false);
  LayoutGroup::ForceRebuildLayoutImmediate(*panel);
  // Padding is left, right, top, bottom, which leaves 400 - 10 - 10 = 380 across. A centres at 10
  // + (380 - 100) / 2 = 150 and B at 10 + (380 - 200) / 2 = 100. B starts below A at 20 + 50 + 5 =
  // 75.
  EXPECT_EQ(Slot(a), (Rect{150, 20, 100, 50}));
  EXPECT_EQ(Slot(b), (Rect{100, 75, 200, 30}));

  g->childControlWidth = true;  // children take the width, expanded to fill
  g->childForceExpandWidth = true;
  LayoutGroup::ForceRebuildLayoutImmediate(*panel);
  EXPECT_EQ(Slot(b), (Rect{10, 75, 380, 30}));
}

TEST_F(LayoutGroupTest, HorizontalSizesFromContentAndSharesTheRest) {
  auto* g = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
  g->childControlWidth = true;
  g->childForceExpandWidth = false;
  g->childAlignment = TextAnchor::MiddleRight;
  auto* label = Child("Label", 10, 40);
  // With the image off, the text is the graphic left on to give the label its preferred width.
  label->gameObject()->GetComponent<Image>()->SetEnabled(false);
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("12345");  // 50 wide, 23 high
  auto* icon = Child("Icon", 60, 60);
  LayoutGroup::ForceRebuildLayoutImmediate(*panel);
  // The label takes 50 from its text instead of its own 10, and the icon keeps 60. Aligned right,
  // the row starts at 400 - 110 = 290. Height is not controlled, so the label stays 40 high and
  // centres at (300 - 40) / 2 = 130.
  EXPECT_EQ(Slot(label), (Rect{290, 130, 50, 40}));
  EXPECT_EQ(Slot(icon), (Rect{340, 120, 60, 60}));

  g->childForceExpandWidth = true;
  e.Step();  // groups also lay out once a frame
  // The 290 left over is split evenly, 145 to each child. The icon then starts at 50 + 145 = 195
  // and its 205 reach the panel's right edge.
  EXPECT_EQ(Slot(label).width, 50 + 145);
  EXPECT_EQ(Slot(icon).x, 195);
}

TEST_F(LayoutGroupTest, GridFillsRowsOrColumns) {
  auto* g = panel->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 10};
  g->padding = {5, 5, 5, 5};
  std::vector<RectTransform*> cells;
  for (const char* n : {"0", "1", "2", "3", "4"}) cells.push_back(Child(n, 1, 1));
  LayoutGroup::ForceRebuildLayoutImmediate(*panel);
  // Three columns need 3 * 100 + 2 * 10 = 320; a fourth would need 430. Cell 2 sits at 5 + 2 * 110
  // = 225, and cell 3 opens the second row at 5 + 60 = 65. The children's own 1 by 1 size gives
  // way to the cell size.
  EXPECT_EQ(g->columns(), 3) << "as many as fit in 390";
  EXPECT_EQ(Slot(cells[2]), (Rect{225, 5, 100, 50}));
  EXPECT_EQ(Slot(cells[3]), (Rect{5, 65, 100, 50}));

  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  g->startAxis = GridLayoutGroup::Axis::Vertical;
  LayoutGroup::ForceRebuildLayoutImmediate(*panel);
  // Five cells in two columns need three rows. Filling runs down first, so cells 0 to 2 make the
  // first column and cell 3 tops the second at 5 + 110 = 115.
  EXPECT_EQ(g->rows(), 3);
  EXPECT_EQ(Slot(cells[1]), (Rect{5, 65, 100, 50}));
  EXPECT_EQ(Slot(cells[3]), (Rect{115, 5, 100, 50}));
}

TEST_F(LayoutGroupTest, ForcedRebuildLaysOutInnerGroupsFirst) {
  auto* outer = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  outer->childForceExpandWidth = false;
  auto* row = Child("Row", 0, 40);
  auto* rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  rowGroup->spacing = 10;
  auto* cell = static_cast<RectTransform*>(Box("Cell", row, 0, 0, 30, 30)->transform());
  row->SetSizeDelta({200, 40});
  LayoutGroup::ForceRebuildLayoutImmediate(*panel);
  EXPECT_EQ(Slot(row), (Rect{0, 0, 200, 40}));
  // Box left the cell at the row's bottom, which would read as 40 - 30 = 10 from the top. A y of 0
  // shows that the rebuild asked of the panel also ran the row's own group.
  EXPECT_EQ(Slot(cell), (Rect{0, 0, 30, 30}));
}

// A column that counts its layouts.
class CountingColumn : public VerticalLayoutGroup {
 public:
  int layouts = 0;
  // Counts first and then defers to the base, so the column still lays out as usual.
  void SetLayout() override {
    ++layouts;
    VerticalLayoutGroup::SetLayout();
  }
};

TEST_F(LayoutGroupTest, AGroupLaysOutOnlyAfterSomethingItReadsChanged) {
  auto* g = panel->gameObject()->AddComponent<CountingColumn>();
  g->childForceExpandWidth = false;
  auto* a = Child("A", 100, 50);
  auto* b = Child("B", 100, 30);
  e.Steps(3);
  // Adding both children before the first frame costs one pass, not one per child.
  EXPECT_EQ(g->layouts, 1) << "once, then nothing to redo";
  EXPECT_EQ(Slot(b), (Rect{0, 50, 100, 30}));

  Text* label = nullptr;
  RectTransform* c = nullptr;
  // The steps build on each other and must stay in this order: a check relies on the sizes,
  // spacing and sibling order left by earlier steps, and label is null until the text step sets
  // it.
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> check;
  } cases[] = {
      {"a child added", [&] { c = Child("C", 100, 20); }, [&] { EXPECT_EQ(Slot(c).y, 80); }},
      {"a child switched off", [&] { a->gameObject()->SetActive(false); }, [&] { EXPECT_EQ(Slot(b).y, 0); }},
      {"a child switched on", [&] { a->gameObject()->SetActive(true); }, [&] { EXPECT_EQ(Slot(b).y, 50); }},
      {"a child resized", [&] { a->SetSizeDelta({100, 60}); }, [&] { EXPECT_EQ(Slot(b).y, 60); }},
      {"a child moved by hand", [&] { b->SetAnchoredPosition({40, -200}); }, [&] { EXPECT_EQ(Slot(b), (Rect{0, 60, 100, 30})); }},
      {"the children reordered", [&] { b->SetAsFirstSibling(); }, [&] { EXPECT_EQ(Slot(a).y, 30); }},
      {"a setting changed", [&] { g->spacing = 5; }, [&] { EXPECT_EQ(Slot(a).y, 35); }},
      {"the group's own rectangle resized",
       [&] {
         g->childAlignment = TextAnchor::UpperCenter;
         panel->SetSizeDelta({200, 300});
       },
       [&] { EXPECT_EQ(Slot(a).x, 50); }},
      {"a child's text grew",
       [&] {
         g->childControlHeight = true;
         g->childForceExpandHeight = false;
         label = b->gameObject()->AddComponent<Text>();
         label->SetFontSize(20);
         label->SetText("1\n2");  // two lines of 23
       },
       [&] { EXPECT_EQ(Slot(a).y, 46 + 5); }},
      {"the same text again is no change", [&] { label->SetText("1\n2"); }, [] {}},
      {"the group switched off and on", [&] {
         g->SetEnabled(false);
         g->SetEnabled(true);
       }, [] {}},
      {"a grandchild added (not read)", [&] { Box("Deep", a, 0, 0, 5, 5); }, [] {}},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.what);
    const int before = g->layouts;
    step.change();
    e.Step();
    step.check();
    const std::string what = step.what;
    // The expected count comes from the step's wording: "(not read)" or "no change" means no pass,
    // anything else exactly one. A new step has to be named accordingly.
    const bool read = what.find("(not read)") == std::string::npos && what.find("no change") == std::string::npos;
    EXPECT_EQ(g->layouts, before + (read ? 1 : 0));
    // Placing the children writes to their rectangles, and these frames show that a group does not
    // take its own writes for a change and lay out again.
    e.Steps(2);
    EXPECT_EQ(g->layouts, before + (read ? 1 : 0)) << "and nothing more after it";
  }
}

}  // namespace
