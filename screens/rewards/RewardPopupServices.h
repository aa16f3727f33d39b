#pragma once
// Opens the reward popups for the quests and the player levels: registers the popups'
// templates and answers the links through which a quest's bag and a level-up ask for them.
#include "engine/core/Engine.h"

namespace UI {

void RegisterRewardPopups(engine::Engine& eng);

}  // namespace UI
