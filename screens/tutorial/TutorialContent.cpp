#include "screens/tutorial/TutorialContent.h"

#include "engine/core/GameObject.h"
#include "screens/tutorial/TutorialManager.h"

namespace Game::SceneBuilders {

void BuildTutorialContent(engine::Scene&) { engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>(); }

}  // namespace Game::SceneBuilders
