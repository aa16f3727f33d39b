#pragma once
// What the merge screen's root asks of the parts it wires together. Several of them (the bag
// bar, the quest giver, the backpack, the treasure bag, the screen's tutorial) belong to their
// own features; each implements its interface here, and a part the screen does not carry is
// simply left out of the set-up.
#include <functional>

#include "engine/core/Engine.h"

class MergingController;
namespace Worlds {
class World;
}

class ITutorialStarter {
 public:
  virtual ~ITutorialStarter() = default;
  virtual void TryStartTutorial() = 0;
};

class IBagBar {
 public:
  virtual ~IBagBar() = default;
  virtual void SetupItemBagsSave() = 0;
};

class IQuestGiver {
 public:
  virtual ~IQuestGiver() = default;
  virtual void BeforeQuestLoad() = 0;
};

class IBackpackManager {
 public:
  virtual ~IBackpackManager() = default;
  virtual void Setup() = 0;
  virtual void Show(bool show) = 0;
};

class ITreasureBagManager {
 public:
  virtual ~ITreasureBagManager() = default;
  virtual void Setup() = 0;
  virtual void OnTreasureBagClicked() = 0;
};

// The game manager lives in a later library; it fills these when the game is assembled.
struct MergeScreenLinks {
  std::function<void(MergingController*)> registerMergeScreen;
  std::function<const Worlds::World*()> currentWorld;

  static MergeScreenLinks& Current() { return engine::Engine::Current().Service<MergeScreenLinks>(); }
};
