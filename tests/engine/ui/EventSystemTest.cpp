/*
 * Drives the UI event system with simulated touches and checks which objects are hit and which
 * handler calls follow, in order. Hit tests go through Names, which turns a raycast result into
 * object names, topmost first. Event tests attach journals that write into the fixture's shared
 * lines, queue gestures on input, step the engine so that frames consume them, and compare the
 * record. Box takes the lower-left corner within the parent, then the size, with y growing
 * upwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SortingLayers.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testsupport::PointerJournal;
using testsupport::UiFixture;

namespace {

class EventSystemTest : public ::testing::Test, public UiFixture {
 protected:
  std::vector<std::string> lines;
  // Journals on different objects write into the same list, so their calls interleave as they
  // happened, and one comparison covers both what was sent and when. The journal holds a pointer
  // to the fixture's member rather than a list of its own.
  PointerJournal* Listen(GameObject* go) {
    auto* j = go->AddComponent<PointerJournal>();
    j->lines = &lines;
    return j;
  }
  std::vector<std::string> Names(Vec2 p) {
    std::vector<std::string> out;
    for (auto& r : events->RaycastAll(p)) out.push_back(r.gameObject->name());
    return out;
  }
};

TEST_F(EventSystemTest, RaycastAllListsHitsTopMostFirst) {
  auto* root = canvasObject->transform();
  auto* back = Box("Back", root, 0, 0, 500, 500);
  Box("Front", root, 100, 100, 100, 100);
  auto* child = Box("Child", back->transform(), 100, 100, 50, 50);
  (void)child;
  // The three boxes cover (120, 120): Back spans 0 to 500, Front 100 to 200, Child 100 to 150.
  // Child beats Back as its descendant, but Front beats both as a later sibling of Back, so depth
  // in the tree does not decide.
  EXPECT_EQ(Names({120, 120}), (std::vector<std::string>{"Front", "Child", "Back"}))
      << "later in the hierarchy is drawn on top";

  // A second canvas with a higher order covers the first; a camera canvas lies below both.
  SortingLayers::Current().Add("Popups");
  auto* popupCanvas = MakeCanvas("PopupCanvas");
  popupCanvas->GetComponent<Canvas>()->SetSortingOrder(5);
  Box("Popup", popupCanvas->transform(), 0, 0, 1080, 1920);
  auto* layerCanvas = MakeCanvas("LayerCanvas");
  layerCanvas->GetComponent<Canvas>()->SetSortingLayerName("Popups");
  Box("OnLayer", layerCanvas->transform(), 0, 0, 200, 200);
  auto* camGo = GameObject::Create("Camera");
  auto* cam = camGo->AddComponent<Camera>();
  auto* worldCanvas = MakeCanvas("WorldCanvas");
  worldCanvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
  worldCanvas->GetComponent<Canvas>()->SetWorldCamera(cam);
  worldCanvas->GetComponent<Canvas>()->SetSortingOrder(100);
  Box("Board", worldCanvas->transform(), 0, 0, 1080, 1920);
  // Sorting layer outranks sorting order: OnLayer leads although its canvas was given no order,
  // ahead of Popup with 5. Render mode outranks order too, which leaves Board last in spite of its
  // 100.
  EXPECT_EQ(Names({120, 120}),
            (std::vector<std::string>{"OnLayer", "Popup", "Front", "Child", "Back", "Board"}));
}

TEST_F(EventSystemTest, RaycastHonoursTargetsAndBlockingGroupsButNotAlpha) {
  auto* root = canvasObject->transform();
  auto* panel = Box("Panel", root, 0, 0, 500, 500);
  auto* icon = Box("Icon", panel->transform(), 0, 0, 100, 100);
  // Transparent is not absent: the icon stays hittable until its raycast target flag is cleared,
  // and then the point falls through to the panel.
  icon->GetComponent<Image>()->SetColor(Color::Clear());
  EXPECT_EQ(Names({50, 50}), (std::vector<std::string>{"Icon", "Panel"}));
  icon->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(Names({50, 50}), (std::vector<std::string>{"Panel"}));
  panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_TRUE(Names({50, 50}).empty());
  // The canvas goes off before the group blocks again, so the panel is a valid target by itself
  // and the last empty result comes from the canvas alone.
  canvas->SetEnabled(false);
  panel->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  EXPECT_TRUE(Names({50, 50}).empty()) << "a switched-off canvas is not drawn";
}

// A popup shrunk to nothing by its hide animation lies over the screen with a scale of zero:
// it must catch no tap, or the buttons under it stop answering anywhere on the screen.
TEST_F(EventSystemTest, ARectScaledToNothingIsHitNowhere) {
  auto* root = canvasObject->transform();
  Box("Button", root, 0, 0, 200, 200);
  auto* popup = Box("Popup", root, 600, 1500, 400, 300);
  // Collapsing a single axis is tried as well as both. (100, 100) lies outside the popup even at
  // full size, which catches a collapsed rectangle that is hit everywhere; (800, 1650) is its
  // centre, 600 + 400 / 2 and 1500 + 300 / 2, which catches one still hit at its old place.
  for (Vec3 scale : {Vec3{0, 0, 1}, Vec3{1, 0, 1}, Vec3{0, 1, 1}}) {
    popup->transform()->SetLocalScale(scale);
    EXPECT_EQ(Names({100, 100}), (std::vector<std::string>{"Button"})) << scale.x << "," << scale.y;
    EXPECT_TRUE(Names({800, 1650}).empty()) << scale.x << "," << scale.y;
  }
  // At full scale the same centre point hits, so the misses above came from the scale.
  popup->transform()->SetLocalScale({1, 1, 1});
  EXPECT_EQ(Names({800, 1650}), (std::vector<std::string>{"Popup"}));
}

TEST_F(EventSystemTest, TapSendsEnterDownUpClickExitToTheHandlerAncestor) {
  auto* button = Box("Button", canvasObject->transform(), 100, 100, 200, 100);
  Box("Label", button->transform(), 10, 10, 50, 50);  // hit first, handles nothing
  Listen(button);
  // The tap lands on Label, which spans 110 to 160 on both axes. The calls climb from there to
  // Button, whose journal records them. Exit comes last, since a lifted finger hovers over
  // nothing.
  input.Tap({120, 120});
  e.Steps(2);
  EXPECT_EQ(lines, (std::vector<std::string>{"Button enter", "Button down", "Button up",
                                             "Button click", "Button exit"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClickAndHoverFollowsTheFinger) {
  Listen(Box("A", canvasObject->transform(), 0, 0, 100, 100));
  Listen(Box("B", canvasObject->transform(), 200, 0, 100, 100));
  events->SetPixelDragThreshold(1000);  // keep it a press, not a drag
  input.Press({50, 50});
  // The finger travels 200 pixels from A into B, under the raised threshold. Enter and exit follow
  // the finger, while up goes to A, where the press began.
  input.MoveTo({250, 50});
  input.Release();
  e.Steps(3);
  EXPECT_EQ(lines, (std::vector<std::string>{"A enter", "A down", "A exit", "B enter", "A up",
                                             "B exit"}));
}

TEST_F(EventSystemTest, DragPastTheThresholdGoesToTheDragHandlerAndCancelsTheClick) {
  auto* list = Box("List", canvasObject->transform(), 0, 0, 1080, 1000);
  auto* item = Box("Item", list->transform(), 0, 0, 200, 200);
  auto* listJ = Listen(list);
  (void)listJ;
  // The item takes presses and clicks only.
  struct Clicky : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string>* lines;
    void OnPointerDown(PointerEventData&) override { lines->push_back("Item down"); }
    void OnPointerUp(PointerEventData&) override { lines->push_back("Item up"); }
    void OnPointerClick(PointerEventData&) override { lines->push_back("Item click"); }
  };
  item->AddComponent<Clicky>()->lines = &lines;
  // The first 5 pixels are too short to start a drag. At x = 70, 20 from the press, List begins
  // dragging and Item gets its up without a click. The reported amounts are steps between
  // positions, 70 - 55 = 15 and 100 - 70 = 30, not distances from the press.
  input.Drag({{50, 50}, {55, 50}, {70, 50}, {100, 50}});
  e.StepUntil([&] { return input.Idle(); });
  e.Step();
  EXPECT_EQ(lines, (std::vector<std::string>{"List enter", "Item down", "List begin drag",
                                             "Item up", "List drag 15", "List drag 30",
                                             "List end drag", "List exit"}));
}

TEST_F(EventSystemTest, SwitchedOffItSendsNothingAndAThrowingHandlerIsLogged) {
  auto* a = Box("A", canvasObject->transform(), 0, 0, 100, 100);
  Listen(a);
  events->SetEnabled(false);
  input.Tap({50, 50});
  e.Steps(2);
  EXPECT_TRUE(lines.empty());

  events->SetEnabled(true);
  struct Thrower : Component, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken button"); }
  };
  // Thrower shares the object with the journal, so both receive the pointer down. The exception
  // has to stay within that one call: it ends up in the log with the object's name, and the later
  // up, click and exit still arrive.
  a->AddComponent<Thrower>();
  input.Tap({50, 50});
  e.Steps(2);
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "'A': broken button"));
  EXPECT_EQ(lines, (std::vector<std::string>{"A enter", "A down", "A up", "A click", "A exit"}))
      << "the other handler of the object still ran";

  lines.clear();
  // A second system added while the first is enabled does not take over. If both handled the tap,
  // the count below would be 2.
  auto* second = GameObject::Create("EventSystem (2)")->AddComponent<EventSystem>();
  input.Tap({50, 50});
  e.Steps(2);
  EXPECT_EQ(EventSystem::current(), events);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "A click"), 1) << "one system handles a tap";
  // Switching the current system off hands the role to the other enabled one at once, with no
  // frame in between.
  events->SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), second);
}

}  // namespace
