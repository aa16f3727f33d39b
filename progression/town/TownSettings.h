#pragma once
// Town::TownSettings: the root of one world's town: the town interface placed under it, the
// furniture found in that interface, and what the town does when a piece is bought.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "progression/town/FurnitureInTown.h"

class TownFurnishingObject;
namespace engine {
class TemplateAsset;
}

namespace Town {

class TownSettings : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _townUIContainer;
  std::vector<engine::Ref<FurnitureInTown>> _FurnituresInTown;

  const std::vector<engine::Ref<FurnitureInTown>>& FurnituresInTown() const { return _FurnituresInTown; }
  // The placed town interface (none before CreateTownUI).
  engine::GameObject* TownUI() const { return townUI_.get(); }

  // Places the town interface built by `templateKey` and collects its furniture.
  void CreateTownUI(const std::string& templateKey);
  // Every piece found among the town object's active children, in hierarchy order.
  void LoadFurnituresReferences();
  // Every piece as the current town save has it: bought ones AFTER, the rest BEFORE, at once.
  void OnSaveLoaded();
  // Asks the town background to reveal the bought piece.
  void OnTownElementAcquired(const TownFurnishingObject* piece);
  // Every piece shown bought, at once (a finished town looked at from the world map).
  void UnlockAllFurnitures();

 private:
  engine::Ref<engine::GameObject> townUI_;
};

}  // namespace Town
