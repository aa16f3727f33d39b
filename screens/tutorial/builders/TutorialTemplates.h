#pragma once
// The tutorials' scene pieces: the dim veil with its holes, the pointing hand and the cards the
// merging tutorial shows, registered as templates under the keys below.
#include "engine/core/Engine.h"

class MergingController;
class TutorialControllerMerging;

namespace Tutorial::Builders {

inline constexpr const char* kBackground = "tutorial/background";
inline constexpr const char* kHole = "tutorial/hole";
inline constexpr const char* kHand = "tutorial/hand";
inline constexpr const char* kWelcomePanel = "tutorial/welcome-panel";
inline constexpr const char* kGeneratorPanel = "tutorial/generator-panel";

void RegisterTutorialTemplates(engine::Engine& eng);
// Puts the merging tutorial's script on the merge screen, with its items and cards.
TutorialControllerMerging* BuildMergingTutorial(MergingController& screen);

}  // namespace Tutorial::Builders
