#pragma once
// WindowWideFill: a backdrop stretched over its canvas that reaches the window's sides too. In a
// window wider than a phone the canvas keeps a centred portrait column; a backdrop (the meadow,
// a popup's shade) then grows sideways by what the window has beyond the column, so the sides
// show the game and not the clear colour. In a phone-shaped window it changes nothing.
#include "engine/core/Component.h"

class WindowWideFill : public engine::Component {
 public:
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
};
