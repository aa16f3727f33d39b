/*
 * Checks how panels with a canvas group fade in and out, and when their controls and touch
 * blocking switch over. Showing turns interaction and blocking on when its fade completes; hiding
 * turns interaction off at once and blocking off at the end of its fade. The first fixture drives
 * a single probe panel, the second the bottom bar, which swaps a merging and a town group and also
 * governs the next-world button. Most checks depend on time, so a test starts a change, runs part
 * of the fade, looks, and then runs past its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "screens/ui/I_CanvasGroupShowable.h"
#include "screens/ui/UIBottomPanel.h"
#include "tests/screens/ui/ScreensFixture.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;

// A panel that notes when its show hook runs and what the group looked like then.
class ProbePanel : public UI::I_CanvasGroupShowable {
 public:
  // Borrowed from the fixture; may stay null, in which case the hook records nothing.
  std::vector<std::string>* notes = nullptr;

 protected:
  void BeforeShown() override {
    // The cast cuts off fractions: any alpha below 1 is noted as 0, so the note tells fully opaque
    // from everything less.
    if (notes) notes->push_back("before shown at alpha " + std::to_string(static_cast<int>(canvasGroup()->alpha())));
  }
};

// `Make` has to be called before anything else in a test that uses these pointers, as they are
// null until then.
struct Panels : testsupport::ScreensFixture {
  GameObject* panelObject = nullptr;
  CanvasGroup* group = nullptr;
  ProbePanel* panel = nullptr;
  engine::Button* button = nullptr;  // a control on the panel
  std::vector<std::string> notes;

  // Sets alpha, interaction and blocking together, so the panel starts in a consistent shown or
  // hidden state, and does so before the panel component is added.
  void Make(bool shown) {
    panelObject = Box("Panel", canvasObject->transform(), 0, 0, 1080, 1920);
    group = panelObject->AddComponent<CanvasGroup>();
    group->SetAlpha(shown ? 1.f : 0.f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
    panel = panelObject->AddComponent<ProbePanel>();
    panel->notes = &notes;
    button = Box("Close", panelObject->transform(), 100, 100, 200, 100)->AddComponent<engine::Button>();
  }
  // Whether a touch on the panel stops there rather than reaching what lies behind it.
  bool BlocksTouches() { return !events->RaycastAll({150, 150}).empty(); }
};

TEST_F(Panels, AnImmediateShowRunsTheHookFirstAndSwitchesInteractionOnWhenTheZeroFadeCompletes) {
  Make(false);
  // The first argument chooses show or hide, the second skips the fade time. Even then the end
  // state arrives with the next frame, not within the call.
  panel->OnShowHide(true, true);
  EXPECT_EQ(notes, std::vector<std::string>{"before shown at alpha 0"});
  EXPECT_FALSE(group->interactable());  // not before the fade has run
  e.Step();
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(Panels, AShowTakesTouchesOnlyOnceItsFadeHasEnded) {
  Make(false);
  panel->OnShowHide(true, false);
  // 0.15 s is inside the fade, where the panel is partly visible but must not take touches; at
  // 0.35 s in total it must be done.
  e.RunFor(0.15);
  EXPECT_GT(group->alpha(), 0.1f);
  EXPECT_LT(group->alpha(), 0.9f);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(BlocksTouches());
  e.RunFor(0.2);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(BlocksTouches());
}

TEST_F(Panels, AHideStopsTheControlsAtOnceButBlocksTouchesUntilItsFadeEnds) {
  Make(true);
  panel->OnShowHide(false, false);
  EXPECT_FALSE(group->interactable());
  // Nobody switched the button itself off: it follows the group on the panel above it.
  EXPECT_FALSE(button->IsInteractable());
  // Still blocking at 0.25 s and finished by 0.35 s, so the fade must end between the two.
  e.RunFor(0.25);
  EXPECT_TRUE(BlocksTouches());
  EXPECT_GT(group->alpha(), 0);
  e.RunFor(0.1);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FALSE(group->blocksRaycasts());
  EXPECT_FALSE(BlocksTouches());
  EXPECT_TRUE(notes.empty());  // hiding never runs the show hook
}

TEST_F(Panels, AShowDuringAHideFadeRunsAlongsideItAndTheLaterCompletionDecides) {
  Make(true);
  panel->OnShowHide(false, false);
  e.RunFor(0.1);
  // The zero-length show completes in the next frame and switches everything on, while the hide
  // begun 0.1 s earlier goes on. After 0.3 s more the hide completes and turns blocking off. It
  // leaves interaction alone, because a hide switches that at its start, so the show's value
  // remains.
  panel->OnShowHide(true, true);
  e.Step();
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
  e.RunFor(0.3);
  // The hide's fade went on and ended last: the panel is transparent and lets touches through,
  // though its controls stayed switched on.
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FALSE(group->blocksRaycasts());
  EXPECT_TRUE(group->interactable());
}

TEST_F(Panels, OutsideARunningGameTheEndStateIsSetAtOnce) {
  Make(false);
  // With the game not playing, the call itself must set the end state: no frame is run before the
  // checks, and the fade asked for by the false argument is skipped.
  e->app.isPlaying = false;
  panel->OnShowHide(true, false);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
  panel->OnShowHide(false, false);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FALSE(group->blocksRaycasts());
}

TEST_F(Panels, APanelWithoutACanvasGroupReportsItInsteadOfFailing) {
  // Made without a canvas group and without a note list. The call must end in an error log that
  // names the object.
  auto* bare = GameObject::Create("Bare")->AddComponent<ProbePanel>();
  bare->OnShowHide(true, false);
  e.Step();
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "[Bare]Cannot show or hide: the object has no canvas group"));
}

// Builds the bar with its two groups, and the next-world button's group inside the town one. The
// fields are wired before the step, because the start code run there already hides that button.
struct BottomPanel : testsupport::ScreensFixture {
  UI::UIBottomPanel* panel = nullptr;
  CanvasGroup* merging = nullptr;
  CanvasGroup* town = nullptr;
  CanvasGroup* next = nullptr;
  bool canShowNewWorld = false;

  BottomPanel() {
    // Reads the member at each call, so a test can open a next world midway by setting the flag.
    seams().canShowNewWorld = [this] { return canShowNewWorld; };
    auto* go = GameObject::Create("BottomPanel", canvasObject->transform());
    auto group = [](GameObject* parent, const char* name) {
      return GameObject::Create(name, parent->transform())->AddComponent<CanvasGroup>();
    };
    merging = group(go, "Merging");
    town = group(go, "Town");
    next = group(town->gameObject(), "NextWorld");
    panel = go->AddComponent<UI::UIBottomPanel>();
    panel->_MergingGridBottomPanel = merging;
    panel->_TownBottomPanel = town;
    panel->_NextWorldButtonCanvasGroup = next;
    e.Step();  // Start
  }
  // Not opposites: a group with just one of the two flags set is neither open nor closed. Alpha is
  // left out and is checked separately.
  static bool Open(const CanvasGroup* g) { return g->interactable() && g->blocksRaycasts(); }
  static bool Closed(const CanvasGroup* g) { return !g->interactable() && !g->blocksRaycasts(); }
};

TEST_F(BottomPanel, TheNextWorldButtonStartsHiddenAndTheTownBarComesInAtOnceWhileTheOtherFadesOut) {
  EXPECT_FLOAT_EQ(next->alpha(), 0);
  EXPECT_TRUE(Closed(next));

  panel->OnShouldShow(UI::BottomPanelState::TOWN, true);
  EXPECT_TRUE(Closed(merging));  // the outgoing bar stops taking touches at once
  e.Step();
  EXPECT_FLOAT_EQ(town->alpha(), 1);
  EXPECT_TRUE(Open(town));
  EXPECT_GT(merging->alpha(), 0.9f);  // but takes 0.3 s to fade, whatever `immediately` says
  e.RunFor(0.3);
  EXPECT_FLOAT_EQ(merging->alpha(), 0);
  EXPECT_TRUE(Closed(next));  // no next world: the button stays as it was

  // The incoming bar fades too when `immediately` is false: not open at 0.15 s, open by 0.35 s.
  panel->OnShouldShow(UI::BottomPanelState::MERGING_GRID, false);
  e.RunFor(0.15);
  EXPECT_FALSE(Open(merging));
  e.RunFor(0.2);
  EXPECT_TRUE(Open(merging));
  EXPECT_FLOAT_EQ(town->alpha(), 0);
  EXPECT_TRUE(Closed(town));
}

TEST_F(BottomPanel, AnUnlockedWorldShowsTheButtonButItTakesTouchesOnlyWithTheNextTownBar) {
  GameAction::NextWorldUnlocked.Invoke();
  // By 0.11 s the button must be fully visible, yet it still takes no touches.
  e.RunFor(0.11);
  EXPECT_FLOAT_EQ(next->alpha(), 1);
  EXPECT_TRUE(Closed(next));

  canShowNewWorld = true;
  panel->OnShouldShow(UI::BottomPanelState::TOWN, false);
  // A single frame is enough: the button opens without waiting for the town bar's own fade.
  e.Step();
  EXPECT_TRUE(Open(next));
}

TEST_F(BottomPanel, ADestroyedBarNoLongerListensForTheNextWorld) {
  GameObject::Destroy(panel->gameObject());
  e.Step();
  // The panel was the one subscriber in this test, so a count above 0 would mean its handler had
  // outlived it.
  EXPECT_EQ(GameAction::NextWorldUnlocked.Count(), 0u);
}

}  // namespace
