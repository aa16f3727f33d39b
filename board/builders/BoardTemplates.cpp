#include "board/builders/BoardTemplates.h"

#include "board/builders/MergeScreenBuilder.h"
#include "board/builders/TileAndItemTemplates.h"

namespace Game::SceneBuilders {

void RegisterBoardTemplates(engine::Engine& eng) {
  // The merge screen's grid creates its tiles and items from these.
  Grids::TileAndItemTemplates::Register(eng.templates);
  eng.templates.Register(Grids::MergeScreenBuilder::kTemplate,
                         [](engine::Transform* parent) { return Grids::MergeScreenBuilder::Build(parent); });
}

}  // namespace Game::SceneBuilders
