#pragma once
// Builds the quest-reward popup, the level-up popup and one level-up reward item in the theme,
// and registers them under their template keys.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace UI::Builders {

engine::GameObject* BuildQuestRewardPopup(engine::Transform* parent);
engine::GameObject* BuildLevelUpPopup(engine::Transform* parent);
engine::GameObject* BuildLevelUpRewardItem(engine::Transform* parent);

void RegisterRewardPopupTemplates(engine::Engine& eng);

}  // namespace UI::Builders
