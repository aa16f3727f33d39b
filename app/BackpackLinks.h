#pragma once
// The wiring of the merge screen's backpack and treasure bag into the assembled game: the screen's
// set-up and buttons reach them through the game manager, and the world grid's drops on their
// buttons end in them.

namespace app {

void RegisterBackpackLinks();

}  // namespace app
