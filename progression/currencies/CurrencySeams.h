#pragma once
// What the currency code asks of the town task list, which is assembled after it: whether the
// stars now buy furniture. Filled when the game is put together; empty, no check is made.
#include <functional>

#include "engine/core/Engine.h"

namespace Currencies {

struct CurrencySeams {
  // TownTasksDatas.CheckCanBuyFurniture: re-checks whether the town has furniture the stars buy.
  std::function<void()> checkCanBuyFurniture;

  static CurrencySeams& Get() { return engine::Engine::Current().Service<CurrencySeams>(); }

  static void CheckCanBuyFurniture() {
    if (auto& f = Get().checkCanBuyFurniture) f();
  }
};

}  // namespace Currencies
