#pragma once
// BagBarLinks: what the bag bar asks of the subsystems above the board - the energy balance,
// the world being played and analytics. The game's assembly fills each link; an empty one gives
// the neutral answer (and says so in the assembled game), so the bar runs alone in tests.
#include <string>
#include <vector>

#include "core/links/Link.h"
#include "engine/core/Engine.h"
#include "engine/assets/Sprite.h"

class Item;

class BagBarLinks {
 public:
  static BagBarLinks& Current() { return engine::Engine::Current().Service<BagBarLinks>(); }

  Link<int()> energyBalance{"BagBarLinks.energyBalance"};
  Link<void(int amount)> consumeEnergy{"BagBarLinks.consumeEnergy"};
  // The bags a new world starts with, in the order its designers listed them.
  Link<std::vector<const Item*>()> initialBags{"BagBarLinks.initialBags"};
  // The pad picture under the bags of the world being played.
  Link<engine::SpritePtr()> bagPadIcon{"BagBarLinks.bagPadIcon"};
  Link<void(const std::string& bagName)> generatorDepleted{"BagBarLinks.generatorDepleted"};
  Link<void(const std::string& bagName)> generatorRefilledDepleted{"BagBarLinks.generatorRefilledDepleted"};

  int EnergyBalance() const { return energyBalance(); }
  void ConsumeEnergy(int amount) const { consumeEnergy(amount); }
  std::vector<const Item*> InitialBags() const { return initialBags(); }
  engine::SpritePtr BagPadIcon() const { return bagPadIcon(); }
  void GeneratorDepleted(const std::string& name) const { generatorDepleted(name); }
  void GeneratorRefilledDepleted(const std::string& name) const { generatorRefilledDepleted(name); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(energyBalance);
    visit(consumeEnergy);
    visit(initialBags);
    visit(bagPadIcon);
    visit(generatorDepleted);
    visit(generatorRefilledDepleted);
  }
};
