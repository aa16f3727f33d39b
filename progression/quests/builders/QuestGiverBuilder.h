#pragma once
// Builds the merge screen's quest giver: one character per NPC that the quests name, the speech
// bubbles over them (one slot, two slots, build the town) and their wiring.
class MergingController;
namespace engine {
class Transform;
}

namespace Quests::Builders {

// Builds under `parent` (the screen's quest-giver area) and hands both parts to `root`.
void BuildQuestGiver(MergingController* root, engine::Transform* parent);

// Fills the merge screen's quest-giver links with the builder and the quest giver's set-up.
void RegisterQuestGiverLinks();

}  // namespace Quests::Builders
