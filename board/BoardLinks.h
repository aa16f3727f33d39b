#pragma once
// BoardLinks: what the board asks of the subsystems built on top of it (currencies, the
// collection book, the candy game's record) and of the world grid, which lives on the merge
// screen. The game's assembly fills each link; an empty one does nothing (and says so in the
// assembled game), so the board runs alone in tests.
#include <optional>

#include "core/database/CurrencyType.h"
#include "core/links/Link.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Item;

namespace Grids {
class IWorldGrid;
}

class BoardLinks {
 public:
  static BoardLinks& Current() { return engine::Engine::Current().Service<BoardLinks>(); }

  // Pays `amount` of `type` and plays the currency's particles at `from`, where the item was.
  Link<void(CurrencyType type, int amount, engine::Vec3 from)> addCurrencyWithParticle{"BoardLinks.addCurrencyWithParticle"};
  // Records an item the board produced in the collection book, which writes its file when the
  // item is new there.
  Link<void(const Item* item)> tryAddCollectedItem{"BoardLinks.tryAddCollectedItem"};
  // Adds one hammer to the candy game's count and saves that record.
  Link<void()> addHalloweenCurrency{"BoardLinks.addHalloweenCurrency"};
  // The currency item a defused bomb leaves behind, drawn by the item generator; none when
  // nothing can be drawn.
  Link<const Item*(const Item* bomb)> getBombMergeItem{"BoardLinks.getBombMergeItem"};
  // What the treasure bag would give for the item while it is dragged; none hides the value.
  Link<std::optional<int>(const Item* item)> treasureValueOf{"BoardLinks.treasureValueOf"};
  // Whether the balance covers `count` of `type` (the backpack's slot prices).
  Link<bool(CurrencyType type, int count)> canBuyForCurrency{"BoardLinks.canBuyForCurrency"};
  // Spends `count` of `type` when the balance covers it; the counter is told at once when asked.
  Link<bool(CurrencyType type, int count, bool refreshNow)> buyForCurrency{"BoardLinks.buyForCurrency"};

  // The world grid of the merge screen, or none while no merge screen is built.
  Grids::IWorldGrid* worldGrid() const;
  void SetWorldGrid(engine::Component* grid) { worldGrid_ = grid; }

  void AddCurrencyWithParticle(CurrencyType type, int amount, engine::Vec3 from) const {
    addCurrencyWithParticle(type, amount, from);
  }
  void TryAddCollectedItem(const Item* item) const { tryAddCollectedItem(item); }
  const Item* GetBombMergeItem(const Item* bomb) const { return getBombMergeItem(bomb); }
  std::optional<int> TreasureValueOf(const Item* item) const { return treasureValueOf(item); }
  void AddHalloweenCurrency() const { addHalloweenCurrency(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(addCurrencyWithParticle);
    visit(tryAddCollectedItem);
    visit(addHalloweenCurrency);
    visit(getBombMergeItem);
    visit(treasureValueOf);
    visit(canBuyForCurrency);
    visit(buyForCurrency);
  }

 private:
  engine::Ref<engine::Component> worldGrid_;
};
