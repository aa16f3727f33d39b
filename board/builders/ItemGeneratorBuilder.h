#pragma once
// Builds the game room's item generator: the singleton that places every item the board makes
// by itself. It has to be in the room before the first bag tap, since it hears the tap's drop
// event only once it has started.
namespace GameWindow {
class DatabaseReferences;
}
class ItemGenerator;

namespace Grids {

struct ItemGeneratorBuilder {
  // The energy and soft-currency chains a bomb may turn into are the content's CURRENCY chains
  // whose first item pays in that currency.
  static ItemGenerator* Build(const GameWindow::DatabaseReferences* refs);
};

}  // namespace Grids
