#pragma once
// InfoStripLinks: what the information strip asks of features that are not part of the screens:
// the treasure bag's meter (its points and the points of the current fill). The game's assembly
// fills each link; an empty one answers nothing and says so in the assembled game.
#include <utility>

#include "core/links/Link.h"
#include "engine/core/Engine.h"

namespace UI::Info {

class InfoStripLinks {
 public:
  static InfoStripLinks& Current() { return engine::Engine::Current().Service<InfoStripLinks>(); }

  // The treasure bag's points and the maximum of its current fill.
  Link<std::pair<int, int>()> treasureBagProgress{"InfoStripLinks.treasureBagProgress"};

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(treasureBagProgress);
  }
};

}  // namespace UI::Info
