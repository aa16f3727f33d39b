#pragma once
// MergeScreenLinks: what the merge screen asks of the subsystems above the board - the game
// manager that keeps the screen, the world's background, the tutorial, the quest giver, the
// backpack, the treasure bag and the quest list. Each is filled at start-up; an entry nobody
// filled does nothing, so the screen runs alone in tests.
#include <functional>

#include "engine/core/Engine.h"

class MergingController;
namespace engine {
class Transform;
}

class MergeScreenLinks {
 public:
  static MergeScreenLinks& Current() { return engine::Engine::Current().Service<MergeScreenLinks>(); }

  // Stores the screen's root as the game manager's merge screen.
  std::function<void(MergingController* root)> registerRoot;
  // Builds the current world's background under the background canvas.
  std::function<void(engine::Transform* parent)> buildWorldBackground;
  std::function<void()> tryStartTutorial;
  // Builds the quest giver with its characters and speech bubble under `parent` and hands both
  // to the screen's root.
  std::function<void(MergingController* root, engine::Transform* parent)> buildQuestGiver;
  std::function<void()> questGiverBeforeQuestLoad;
  std::function<void()> backpackSetup;
  std::function<void(bool show)> backpackShow;
  std::function<void()> treasureBagSetup;
  std::function<void()> treasureBagClicked;
  std::function<void(engine::Transform* parent)> showQuestList;
  // Gives the screen's buttons the roles the HUD's typed buttons play (the backpack and the
  // treasure bag take items dropped on them); called once the screen is built.
  std::function<void(MergingController* root)> setUpButtons;

  template <class F, class... A>
  static void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
  }
};
