#pragma once
// UISkinsGenerator: makes the skins window's card slots from the card template.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class NPCSkins;
class UISkin;
class UI_SkinsPanel;

class UISkinsGenerator : public engine::Component {
 public:
  std::string uiSkinTemplate;
  engine::Ref<UI_SkinsPanel> uiSkinsPanel;
  engine::Ref<engine::Transform> contentTransform;
  std::vector<engine::Ref<UISkin>> createdSkinList;

  // Replaces the previous cards with one slot per skin, appended to the window's cards too.
  void Generate(const std::vector<const NPCSkins*>& skins);
};
