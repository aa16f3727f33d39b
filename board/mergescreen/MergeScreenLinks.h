#pragma once
// MergeScreenLinks: what the merge screen asks of the subsystems above the board - the game
// manager that keeps the screen, the world's background, the tutorial, the quest giver, the
// backpack, the treasure bag and the quest list. The game's assembly fills each link; an empty
// one does nothing (and says so in the assembled game), so the screen runs alone in tests.
#include <utility>

#include "core/links/Link.h"

#include "engine/core/Engine.h"

class MergingController;
namespace engine {
class Transform;
}

class MergeScreenLinks {
 public:
  static MergeScreenLinks& Current() { return engine::Engine::Current().Service<MergeScreenLinks>(); }

  // Stores the screen's root as the game manager's merge screen.
  Link<void(MergingController* root)> registerRoot{"MergeScreenLinks.registerRoot"};
  // Builds the current world's background under the background canvas.
  Link<void(engine::Transform* parent)> buildWorldBackground{"MergeScreenLinks.buildWorldBackground"};
  Link<void()> tryStartTutorial{"MergeScreenLinks.tryStartTutorial"};
  // Builds the quest giver with its characters and speech bubble under `parent` and hands both
  // to the screen's root.
  Link<void(MergingController* root, engine::Transform* parent)> buildQuestGiver{"MergeScreenLinks.buildQuestGiver"};
  Link<void()> questGiverBeforeQuestLoad{"MergeScreenLinks.questGiverBeforeQuestLoad"};
  Link<void()> backpackSetup{"MergeScreenLinks.backpackSetup"};
  Link<void(bool show)> backpackShow{"MergeScreenLinks.backpackShow"};
  Link<void()> treasureBagSetup{"MergeScreenLinks.treasureBagSetup"};
  Link<void()> treasureBagClicked{"MergeScreenLinks.treasureBagClicked"};
  Link<void(engine::Transform* parent)> showQuestList{"MergeScreenLinks.showQuestList"};
  // Gives the screen's buttons the roles the HUD's typed buttons play (the backpack and the
  // treasure bag take items dropped on them); called once the screen is built.
  Link<void(MergingController* root)> setUpButtons{"MergeScreenLinks.setUpButtons"};
  // Builds the information strip into `parent`, the space under the grid; the screen's
  // information button moves into it.
  Link<void(MergingController* root, engine::Transform* parent)> buildInfoStrip{"MergeScreenLinks.buildInfoStrip"};
  // Builds the daily quests' shortcut, which pops up beside the grid, into `parent`.
  Link<void(MergingController* root, engine::Transform* parent)> buildDailyButton{"MergeScreenLinks.buildDailyButton"};

  template <class L, class... A>
  static void Call(const L& link, A&&... args) {
    link(std::forward<A>(args)...);
  }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(registerRoot);
    visit(buildWorldBackground);
    visit(tryStartTutorial);
    visit(buildQuestGiver);
    visit(questGiverBeforeQuestLoad);
    visit(backpackSetup);
    visit(backpackShow);
    visit(treasureBagSetup);
    visit(treasureBagClicked);
    visit(showQuestList);
    visit(setUpButtons);
    visit(buildInfoStrip);
    visit(buildDailyButton);
  }
};
