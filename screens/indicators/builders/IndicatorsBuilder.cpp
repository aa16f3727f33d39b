/*
 * Creates the hidden round buttons that mark the town's screen edges and hands them to a
 * UIIndictorsSection as one row per character. BuildIndicators lays a root over the home screen,
 * puts a stack at each side, then walks the character database and adds a left and a right button
 * for each character that generates currency. Both buttons of a row must exist before it is
 * pushed, because indicatorsData receives a copy of the row.
 */
#include "screens/indicators/builders/IndicatorsBuilder.h"

#include "core/database/GameData.h"
#include "core/database/content/NPC.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/indicators/UIIndictorsSection.h"

namespace UI::Builders {

namespace {

namespace W = Theme::Widgets;
using engine::Vec2;

constexpr float kSize = 130;
constexpr float kSpacing = 20;
constexpr int kStack = 3;  // the most characters a town has
// The stacks stand low at the edges: under the feature buttons and beside the build buttons.
constexpr float kStackCentre = 425;

// The box is sized for a full stack: 3 * 130 + 2 * 20 = 430 high and 130 + 20 = 150 wide. With
// LowerCenter and no forced expansion, a shorter stack gathers at the bottom instead of spreading
// over that height.
engine::Transform* Stack(const char* name, engine::Transform* parent, float anchorX, float x) {
  auto* go = W::Child(name, parent, {anchorX, 0}, {x, kStackCentre}, {kSize + 20, kStack * kSize + (kStack - 1) * kSpacing});
  auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::LowerCenter;
  layout->spacing = kSpacing;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  return go->transform();
}

UIIndicator* Indicator(const std::string& name, engine::Transform* stack, const NPC& npc) {
  engine::Button* button =
      W::ThemedButton(name, stack, Theme::ButtonKind::Round, "", "", {0.5f, 0.5f}, {0, 0}, {kSize, kSize}, {0.7f, 0.6f});
  auto* indicator = button->gameObject()->AddComponent<UIIndicator>();
  indicator->animalIcon = W::Picture("Icon", button->transform(), npc.Icon(), {0.5f, 0.5f}, {0, 0}, {kSize * 0.72f, kSize * 0.72f});
  W::OnClick(button, indicator, &UIIndicator::OnClick);
  button->gameObject()->SetActive(false);
  return indicator;
}

}  // namespace

void BuildIndicators(engine::Transform* home) {
  auto* go = engine::GameObject::Create("Indicators", home);
  // Stretched over the whole parent, so that anchors 0 and 1 of the two stacks fall on its left
  // and right edges.
  W::Rect(go, {0, 0}, {1, 1});
  auto* section = go->AddComponent<UIIndictorsSection>();
  engine::Transform* left = Stack("Left", go->transform(), 0, 90);
  engine::Transform* right = Stack("Right", go->transform(), 1, -90);
  auto* data = GameData::Instance();
  const NPCContainer* npcs = data && data->DatabaseReferences ? data->DatabaseReferences->NPCContainer() : nullptr;
  // Without a database the section and its empty stacks stay in place with no rows.
  if (!npcs) return;
  for (const NPC* npc : npcs->Items) {
    if (!npc || !npc->generateCurrency()) continue;
    IndicatorsData row;
    row.Npc = npc;
    row.UiIndicatorLeft = Indicator("Left-" + npc->ID, left, *npc);
    row.UiIndicatorRight = Indicator("Right-" + npc->ID, right, *npc);
    section->indicatorsData.push_back(row);
  }
}

}  // namespace UI::Builders
