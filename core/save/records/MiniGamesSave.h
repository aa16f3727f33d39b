#pragma once
// The mini-game hub's record ("/miniGames.dat"): the start of the last event of each mini-game
// that was announced with its popup.
#include <cstdint>

namespace Game::MiniGame {

struct MiniGamesSave {
  std::int64_t ballonEventStartDate = 0;
  std::int64_t halloweenEventStartDate = 0;

  template <class V>
  void Fields(V& v) {
    v("ballonEventStartDate", ballonEventStartDate);
    v("halloweenEventStartDate", halloweenEventStartDate);
  }
};

}  // namespace Game::MiniGame
