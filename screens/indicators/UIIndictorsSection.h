#pragma once
// UI::UIIndictorsSection: the indicators of the town's edges. It tracks every ready coin bubble
// and, while one lies left or right of the screen, shows that character's indicator on that
// side; it hides it again once the bubble is in view or its coins are taken. Each character has
// one row of two indicators (left and right); a character without a row is left out, with a
// warning, and one reported twice is still tracked once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "screens/indicators/UIIndicator.h"

class NPC;

namespace UI {

struct IndicatorsData {
  const NPC* Npc = nullptr;
  engine::Ref<UIIndicator> UiIndicatorRight;
  engine::Ref<UIIndicator> UiIndicatorLeft;
};

struct IndicatorInfo {
  const NPC* Npc = nullptr;
  engine::Ref<engine::RectTransform> Transform;
  engine::Ref<UIIndicator> Indicator;

  IndicatorInfo(const NPC* npc, engine::RectTransform* transform, UIIndicator* indicator)
      : Npc(npc), Transform(transform), Indicator(indicator) {}
};

class UIIndictorsSection : public engine::Component {
 public:
  std::vector<IndicatorsData> indicatorsData;
  std::vector<IndicatorInfo> indicatorsInfo;
  // The screen's centre in pixels.
  engine::Vec3 screenPosition{};
  engine::Ref<engine::Camera> _camera;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowNewIndicator(const NPC* npc, engine::RectTransform* bubble);
  void RemoveIndicator(const NPC* npc);
  void OnNewWorldUnlocked();

 private:
  IndicatorsData* RowOf(const NPC* npc);
  // Where the bubble shows across the screen, in pixels.
  static float ScreenX(const engine::RectTransform& bubble);
};

}  // namespace UI
