#pragma once
// WheelOfFortune::WheelOfFortuneActions: the wheel's spin starting and the wheel coming to rest.
#include "engine/core/Event.h"

namespace WheelOfFortune {

struct WheelOfFortuneActions {
  static inline engine::Event<> OnSpinStart;
  static inline engine::Event<> OnSpinComplete;

  // Tests start each case with the hub empty.
  static void ClearAll() {
    OnSpinStart.Clear();
    OnSpinComplete.Clear();
  }
};

}  // namespace WheelOfFortune
