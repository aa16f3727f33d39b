#pragma once
// UI::I_CanvasGroupShowable: a panel that appears and disappears by fading its canvas group.
// A shown panel takes touches only once its fade-in has ended; a hidden one stops reacting at
// once but keeps blocking touches to what lies behind it until its fade-out has ended, so a tap
// meant for the panel never falls through to the board underneath.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {

class I_CanvasGroupShowable : public engine::Component {
 public:
  float ShowHideTime = 0.3f;  // fade in seconds

  // Caches the canvas group of this object; a subclass that overrides it calls it first.
  void Awake() override;

  // Fades in (value true) or out; `immediately` makes the fade zero-length. A fade already
  // running is not stopped: the later completion decides the final switches.
  virtual void OnShowHide(bool value, bool immediately);

  engine::CanvasGroup* canvasGroup() const { return _CanvasGroup.get(); }

 protected:
  virtual void BeforeShown() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}

  engine::Ref<engine::CanvasGroup> _CanvasGroup;
};

}  // namespace UI
