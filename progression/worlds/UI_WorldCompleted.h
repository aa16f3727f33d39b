#pragma once
// UI_WorldCompleted: a look at the finished town of an earlier world, every piece built and no
// characters about, behind the loading screen while it is built. Closing it brings the current
// world's town back.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class UI_WorldCompleted : public engine::Component {
 public:
  engine::Ref<engine::Text> worldName;
  // The closing animation; its last step destroys the view (DestroyMe).
  engine::ActionList closeAnimation;
  bool _townLoading = false;
  bool _townLoaded = false;

  // Shows the loading screen and builds the town of `worldID`.
  void Setup(const std::string& worldID);
  // Every piece of the viewed town shown as built and its characters hidden.
  void OnTownCreated(engine::GameObject* town);
  // The viewed town goes, the current world's comes back, and the view closes.
  void Close();
  void DestroyMe();
  void OnDestroy() override;

  engine::GameObject* viewedTown() const { return town_.get(); }

 private:
  engine::Routine LoadTownRoutine(std::string worldID);
  void UnloadTown();
  engine::Ref<engine::GameObject> town_;
  bool unloaded_ = false;
};
