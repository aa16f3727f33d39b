#pragma once
// TreasureBagManager: the merge screen's treasure-bag panel: it sets the bag up with the screen
// and passes taps on the bag's button on as a game-wide notice.
#include "board/treasurebag/TreasureBagController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TreasureBagManager : public engine::Component {
 public:
  engine::Ref<TreasureBagController> _treasureBagController;

  TreasureBagController* treasureBagController() const { return _treasureBagController.get(); }

  void Setup();
  void OnTreasureBagClicked();
};
