#include "screens/tutorial/TutorialContent.h"

#include "board/mergescreen/MergeScreenLinks.h"
#include "board/mergescreen/MergingController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "progression/GameManager.h"
#include "progression/town/TownLinks.h"
#include "screens/tutorial/TutorialControllerMerging.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/builders/TutorialTemplates.h"

namespace Game::SceneBuilders {

void BuildTutorialContent(engine::Scene&) {
  auto* manager = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  // The tutorials this game has; the others count as done, so what they unlock is open.
  TutorialManagerData merging;
  merging.tutorialType = TutorialType::Merging;
  merging.bgControllerTemplate = Tutorial::Builders::kBackground;
  manager->Register(merging);
}

void RegisterTutorialServices(engine::Engine& eng) {
  Tutorial::Builders::RegisterTutorialTemplates(eng);
  MergeScreenLinks::Current().tryStartTutorial = [] {
    auto* gm = GamePlay::GameManager::Instance.get();
    MergingController* screen = gm ? gm->worldMergingController() : nullptr;
    if (!screen) {
      engine::Log::Error("[TutorialContent]The merge screen asked for its tutorial before it was registered");
      return;
    }
    auto* script = screen->GetComponent<TutorialControllerMerging>();
    if (!script) script = Tutorial::Builders::BuildMergingTutorial(*screen);
    script->TryStartTutorial();
  };
  Town::TownLinks::Current().tutorialCompleted = [](TutorialType type) {
    const TutorialManager* tutorials = TutorialManager::Instance.get();
    return !tutorials || tutorials->TutorialCompleted(type);
  };
}

}  // namespace Game::SceneBuilders
