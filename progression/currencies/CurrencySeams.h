#pragma once
// What the currency code asks of the town task list, which is assembled after it: whether the
// stars now buy furniture. Filled when the game is put together; empty, no check is made (and
// the assembled game says so).
#include "core/links/Link.h"
#include "engine/core/Engine.h"

namespace Currencies {

struct CurrencySeams {
  // TownTasksDatas.CheckCanBuyFurniture: re-checks whether the town has furniture the stars buy.
  Link<void()> checkCanBuyFurniture{"CurrencySeams.checkCanBuyFurniture"};

  static CurrencySeams& Get() { return engine::Engine::Current().Service<CurrencySeams>(); }

  static void CheckCanBuyFurniture() { Get().checkCanBuyFurniture(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(checkCanBuyFurniture);
  }
};

}  // namespace Currencies
