#include "board/builders/BoardTemplates.h"

#include "board/mergescreen/MergingController.h"
#include "engine/core/GameObject.h"

namespace Game::SceneBuilders {

void RegisterBoardTemplates(engine::Engine& eng) {
  eng.templates.Register("MergingController", [](engine::Transform* parent) {
    auto* go = engine::GameObject::Create("MergingController", parent);
    go->AddComponent<MergingController>();
    return go;
  });
}

}  // namespace Game::SceneBuilders
