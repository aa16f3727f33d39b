#pragma once
// The tutorials' scene pieces: the dim veil with its holes, the pointing hand and the cards the
// merging tutorial shows, registered as templates under the keys below.
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

class Item;
class NPC;
class MergingController;
class TutorialController;
class TutorialControllerMerging;

namespace Tutorial::Builders {

inline constexpr const char* kBackground = "tutorial/background";
inline constexpr const char* kHole = "tutorial/hole";
inline constexpr const char* kHand = "tutorial/hand";
inline constexpr const char* kWelcomePanel = "tutorial/welcome-panel";
inline constexpr const char* kGeneratorPanel = "tutorial/generator-panel";
inline constexpr const char* kInfoPanel = "tutorial/info-panel";

// The hand's picture and where in it (0..1, y up) its fingertip is: the point the hand shows.
inline constexpr const char* kHandSprite = "icon/button-hand";
inline constexpr engine::Vec2 kHandFingertip{0.426f, 0.89f};

void RegisterTutorialTemplates(engine::Engine& eng);
// The content's item of that ID, or none (before the content is loaded, or for no such item).
const Item* ItemById(const char* id);
// The content's character of that ID, or none.
const NPC* NPCById(const char* id);
// Puts the merging tutorial's script on the merge screen, with its items and cards.
TutorialControllerMerging* BuildMergingTutorial(MergingController& screen);
// Gives a feature tutorial the game's hand and the way it moves.
void UseTheHand(TutorialController& script);

}  // namespace Tutorial::Builders
