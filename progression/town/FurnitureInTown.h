#pragma once
// Town::FurnitureInTown: one piece of furniture drawn in the town, with the look it has before
// it is bought and the look after. The game only ever switches looks on; hidden ones fade out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class TownFurnishingObject;

namespace Town {
enum class FurnitureInTownState { BEFORE = 0, AFTER = 1 };
}  // namespace Town

// Declared where the game-wide events name it (outside the town's namespace); the town reaches
// it as Town::FurnitureInTown.
class FurnitureInTown : public engine::Component {
  using FurnitureInTownState = Town::FurnitureInTownState;

 public:
  // How long a look takes to come in when the piece is bought, and when it is taken back.
  static constexpr float kAfterFade = 0.1f;
  static constexpr float kBeforeFade = 1.0f;

  const TownFurnishingObject* _TownFurnishingObject = nullptr;
  engine::Ref<engine::CanvasGroup> _BeforeCanvasGroup;
  engine::Ref<engine::CanvasGroup> _AfterCanvasGroup;
  std::vector<engine::Ref<engine::CanvasGroup>> _extraAfterCanvasGroups;
  std::vector<engine::Ref<engine::CanvasGroup>> _extraBeforeCanvasGroups;
  engine::Ref<engine::RectTransform> _snapPoint;
  FurnitureInTownState _State = FurnitureInTownState::BEFORE;

  const TownFurnishingObject* townFurnishingObject() const { return _TownFurnishingObject; }
  engine::CanvasGroup* afterCanvasGroup() const { return _AfterCanvasGroup.get(); }
  const std::vector<engine::Ref<engine::CanvasGroup>>& afterExtraCanvasGroup() const { return _extraAfterCanvasGroups; }
  engine::RectTransform* snapPoint() const { return _snapPoint.get(); }
  FurnitureInTownState State() const { return _State; }

  void SetTownFurnishing(const TownFurnishingObject* piece, int /*id*/) { _TownFurnishingObject = piece; }
  // Shows the piece bought (AFTER) or not (BEFORE), fading or at once.
  void Turn(FurnitureInTownState state, bool immediately);
};

namespace Town {

using ::FurnitureInTown;

// A piece with its place in a scroll order; the designers' tools make these, the game none.
class FurnitureInTownScrollIndex {
 public:
  FurnitureInTownScrollIndex(FurnitureInTown* furniture, int index) : _FurnitureInTown(furniture), _Index(index) {}
  FurnitureInTown* FurnitureInTown_() const { return _FurnitureInTown.get(); }
  int Index() const { return _Index; }

 private:
  engine::Ref<FurnitureInTown> _FurnitureInTown;
  int _Index;
};

}  // namespace Town
