#pragma once
// BackpackManager: the backpack's panel on the merge screen. Setting it up rebuilds the grid from
// the save; showing it switches its content on, hiding it runs the hide actions the builder
// wired (which switch the content off).
#include "board/backpack/BackpackMergingGridController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class BackpackManager : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  engine::Ref<BackpackMergingGridController> _backpackMergingGridController;
  engine::Ref<engine::RectTransform> content;

  BackpackMergingGridController* backpackMergingGridController() const { return _backpackMergingGridController.get(); }

  void Setup();
  void Show(bool show);
};
