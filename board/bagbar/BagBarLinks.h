#pragma once
// BagBarLinks: what the bag bar asks of the subsystems above the board - the energy balance,
// the world being played and analytics. Each is filled at start-up;
// an entry nobody filled gives the neutral answer, so the bar runs alone in tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/assets/Sprite.h"

class Item;

class BagBarLinks {
 public:
  static BagBarLinks& Current() { return engine::Engine::Current().Service<BagBarLinks>(); }

  std::function<int()> energyBalance;
  std::function<void(int amount)> consumeEnergy;
  // The bags a new world starts with, in the order its designers listed them.
  std::function<std::vector<const Item*>()> initialBags;
  // The pad picture under the bags of the world being played.
  std::function<engine::SpritePtr()> bagPadIcon;
  std::function<void(const std::string& bagName)> generatorDepleted;
  std::function<void(const std::string& bagName)> generatorRefilledDepleted;

  int EnergyBalance() const { return energyBalance ? energyBalance() : 0; }
  void ConsumeEnergy(int amount) const {
    if (consumeEnergy) consumeEnergy(amount);
  }
  std::vector<const Item*> InitialBags() const { return initialBags ? initialBags() : std::vector<const Item*>{}; }
  engine::SpritePtr BagPadIcon() const { return bagPadIcon ? bagPadIcon() : nullptr; }
  void GeneratorDepleted(const std::string& name) const {
    if (generatorDepleted) generatorDepleted(name);
  }
  void GeneratorRefilledDepleted(const std::string& name) const {
    if (generatorRefilledDepleted) generatorRefilledDepleted(name);
  }
};
