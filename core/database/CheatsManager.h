#pragma once
// Game::Debugging::CheatsManager: the debug switches of the loaded configuration; all off when
// there is none.
namespace Game::Debugging {

struct CheatsManager {
  static bool fastQuests();
  static bool fastDailies();
  static bool halloweenDoesNotUseCurrency();
};

}  // namespace Game::Debugging
