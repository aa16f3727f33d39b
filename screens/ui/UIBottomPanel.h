#pragma once
// UI::UIBottomPanel: the bottom bar, switching between the bar over the merge grid and the town
// bar, whose next-world button appears once the next world may be opened. The incoming bar
// honours `immediately`; the outgoing one always fades out over 0.3 s.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/ui/BottomPanelState.h"

namespace UI {

class UIBottomPanel : public engine::Component {
 public:
  // Set by the builder.
  engine::Ref<engine::CanvasGroup> _MergingGridBottomPanel;
  engine::Ref<engine::CanvasGroup> _TownBottomPanel;
  engine::Ref<engine::CanvasGroup> _NextWorldButtonCanvasGroup;

  void Start() override;
  void OnDestroy() override;

  void OnShouldShow(BottomPanelState state, bool immediately);
  // The next world became available: the button shows, but takes touches only once the town
  // bar is shown again while the next world can be opened.
  void OnNextWorldUnlocked();

 private:
  static void FadeIn(engine::CanvasGroup& group, float duration);
  static void FadeOut(engine::CanvasGroup& group);
  bool subscribed_ = false;
};

}  // namespace UI
