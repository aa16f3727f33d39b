#pragma once
// WheelOfFortune::UI::UIWheelOfFortuneInfoPanel: every segment of the wheel with its chance to be
// won, the rare ones apart from the others. UiWheelOfFortuneInfoElement is one entry.
#include <string>
#include <vector>

#include "core/database/content/WheelOfFortuneReward.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace WheelOfFortune::UI {

class UIWheelOfFortunePanel;

class UiWheelOfFortuneInfoElement : public engine::Component {
 public:
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Text> _percentText;  // optional
  engine::Ref<engine::Text> _amountText;   // optional

  // `chance` between 0 and 1: shown as a percentage with up to two decimals ("33.33%", "25%").
  void Setup(const WheelOfFortuneReward* reward, float chance);
  // The percentage text of a chance, with the device culture's decimal mark.
  static std::string PercentText(float chance);
};

class UIWheelOfFortuneInfoPanel : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> _canvasGroup;  // not used by the code
  engine::Ref<UIWheelOfFortunePanel> _mainPanel;
  std::vector<engine::Ref<UiWheelOfFortuneInfoElement>> _infoElements;
  engine::Ref<engine::RectTransform> _rareLayout;
  engine::Ref<engine::RectTransform> _normalLayout;
  // Template keys of the entries.
  std::string _normalItemTemplate;
  std::string _rareItemTemplate;
  std::string _rareSkinTemplate;

  // Lists the wheel's segments afresh.
  void OnEnable() override;
  // Its close button.
  void Close();
};

}  // namespace WheelOfFortune::UI
