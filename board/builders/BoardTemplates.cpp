#include "board/builders/BoardTemplates.h"

#include "board/builders/MergeScreenBuilder.h"
#include "board/builders/TileAndItemTemplates.h"

namespace Game::SceneBuilders {

void RegisterBoardTemplates(engine::Engine& eng) {
  Grids::TileAndItemTemplates::Register(eng.templates);
  eng.templates.Register(kMergeScreenTemplate, [](engine::Transform* parent) { return BuildMergeScreen(parent); });
}

}  // namespace Game::SceneBuilders
