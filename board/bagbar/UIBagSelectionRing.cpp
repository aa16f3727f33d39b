#include "board/bagbar/UIBagSelectionRing.h"

#include <cmath>

#include "board/bagbar/UIBag.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UIBagSelectionRing::LateUpdate() {
  engine::GameObject* ring = _ring.get();
  if (!ring) return;
  const bool selected = _bag && _bag->IsSelected();
  if (ring->activeSelf() != selected) ring->SetActive(selected);
  if (!selected) {
    phase_ = 0;
    return;
  }
  // A slow breath, so the chosen bag reads at a glance without pulling the eye away.
  phase_ += engine::Time::unscaledDeltaTime() * 4.0f;
  const float s = 1.0f + 0.04f * std::sin(phase_);
  ring->transform()->SetLocalScale({s, s, 1});
}
