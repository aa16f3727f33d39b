#pragma once
// Builds the quest-reward popup, the level-up popup, one level-up reward item and the bag
// slots' floating words in the theme, and registers them under their template keys.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace UI::Builders {

engine::GameObject* BuildQuestRewardPopup(engine::Transform* parent);
engine::GameObject* BuildLevelUpPopup(engine::Transform* parent);
engine::GameObject* BuildLevelUpRewardItem(engine::Transform* parent);
// A floating word over a bag slot, the translation of `textKey`.
engine::GameObject* BuildMovingText(engine::Transform* parent, const char* textKey);

void RegisterRewardPopupTemplates(engine::Engine& eng);

}  // namespace UI::Builders
