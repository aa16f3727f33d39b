#pragma once
// BoardLinks: what the board asks of the subsystems built on top of it (currencies, the
// collection book, the candy game's record) and of the world grid, which lives on the merge
// screen. Each later subsystem fills its entry at start-up; an entry nobody filled does nothing,
// so the board runs alone in tests and before those subsystems exist.
#include <functional>
#include <optional>

#include "core/database/CurrencyType.h"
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

  // Pays `amount` of `type` and shows it flying from `from` to its counter.
  std::function<void(CurrencyType type, int amount, engine::Vec3 from)> addCurrencyWithParticle;
  // Records an item the board produced in the collection book (the record is saved by the caller).
  std::function<void(const Item* item)> tryAddCollectedItem;
  // Adds one hammer to the candy game's count and saves that record.
  std::function<void()> addHalloweenCurrency;
  // The currency item a defused bomb leaves behind, drawn by the item generator; none when
  // nothing can be drawn.
  std::function<const Item*(const Item* bomb)> getBombMergeItem;
  // What the treasure bag would give for the item while it is dragged; none hides the value.
  std::function<std::optional<int>(const Item* item)> treasureValueOf;

  // The world grid of the merge screen, or none while no merge screen is built.
  Grids::IWorldGrid* worldGrid() const;
  void SetWorldGrid(engine::Component* grid) { worldGrid_ = grid; }

  void AddCurrencyWithParticle(CurrencyType type, int amount, engine::Vec3 from) const {
    if (addCurrencyWithParticle) addCurrencyWithParticle(type, amount, from);
  }
  void TryAddCollectedItem(const Item* item) const {
    if (tryAddCollectedItem) tryAddCollectedItem(item);
  }
  const Item* GetBombMergeItem(const Item* bomb) const { return getBombMergeItem ? getBombMergeItem(bomb) : nullptr; }
  std::optional<int> TreasureValueOf(const Item* item) const {
    return treasureValueOf ? treasureValueOf(item) : std::nullopt;
  }
  void AddHalloweenCurrency() const {
    if (addHalloweenCurrency) addHalloweenCurrency();
  }

 private:
  engine::Ref<engine::Component> worldGrid_;
};
