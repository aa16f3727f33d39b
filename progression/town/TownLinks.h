#pragma once
// What the town asks of the characters that live in it, which are assembled after it: binding
// them to their saves when a town is made, and showing them. Filled when the game is put
// together; empty, the town stands without its characters (and the assembled game says so).
#include "core/database/GameEnums.h"
#include "core/links/Link.h"
#include "engine/core/Engine.h"

namespace Town {

class TownSettings;

struct TownLinks {
  // NPCInTownController.OnNPCSaveLoaded: the town's characters bound to their saves, all hidden.
  Link<void(TownSettings*)> onNPCSaveLoaded{"TownLinks.onNPCSaveLoaded"};
  // NPCInTownController.ShowSetupped: the set-up characters shown (at once or fading) or hidden.
  Link<void(TownSettings*, bool show, bool immediately)> showSetuppedNPCs{"TownLinks.showSetuppedNPCs"};
  // TutorialManager.TutorialCompleted: the characters show once the tutorial that brings them is
  // done (a tutorial the game has no script for counts as done).
  Link<bool(TutorialType)> tutorialCompleted{"TownLinks.tutorialCompleted"};

  static TownLinks& Current() { return engine::Engine::Current().Service<TownLinks>(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(onNPCSaveLoaded);
    visit(showSetuppedNPCs);
    visit(tutorialCompleted);
  }
};

}  // namespace Town
