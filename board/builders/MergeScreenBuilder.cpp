#include "board/builders/MergeScreenBuilder.h"

#include "board/builders/WorldGridBuilder.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergingController.h"
#include "board/mergescreen/UI_MergingPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "core/scenes/builders/StartupScenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::SceneBuilders {

namespace {

// The reference canvas is a 1080 x 1920 portrait phone; the grid takes its middle.
constexpr float kGridWidth = 1000;
constexpr float kGridHeight = 1286;

engine::RectTransform* Stretched(engine::GameObject* go) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}

engine::Button* AddButton(engine::Transform* parent, const char* name, const char* label, engine::Vec2 anchor) {
  auto* go = engine::GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetSizeDelta({170, 150});
  go->AddComponent<engine::Image>()->SetColor({0.95f, 0.85f, 0.6f, 1});
  auto* button = go->AddComponent<engine::Button>();
  auto* textObject = engine::GameObject::Create("Text", go->transform());
  Stretched(textObject);
  auto* text = textObject->AddComponent<engine::Text>();
  text->SetText(label);
  text->SetFontSize(30);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  return button;
}

// The screen's canvases scale with the window like every other canvas of the game.
engine::Canvas* AddCanvas(engine::GameObject* go) {
  auto* canvas = go->AddComponent<engine::Canvas>();
  auto* scaler = go->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
  scaler->SetMatchWidthOrHeight(0.5f);
  return canvas;
}

}  // namespace

engine::GameObject* BuildMergeScreen(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("MergingController", parent);
  Stretched(root);
  auto* controller = root->AddComponent<MergingController>();
  auto* panel = root->AddComponent<UI_MergingPanel>();
  controller->_mergingPanel = panel;

  auto* bgObject = engine::GameObject::Create("BackgroundCanvas", root->transform());
  Stretched(bgObject);
  auto* bgCanvas = AddCanvas(bgObject);
  bgCanvas->SetSortingOrder(-1);
  controller->_bgCanvas = bgCanvas;

  auto* mainObject = engine::GameObject::Create("MainCanvas", root->transform());
  Stretched(mainObject);
  controller->_mainCanvas = AddCanvas(mainObject);

  controller->_worldMergingGridController = Grids::WorldGridBuilder::Build(mainObject->transform(), kGridWidth, kGridHeight);

  engine::Transform* buttons = mainObject->transform();
  controller->_backToTownButton = AddButton(buttons, "BackToTown", "Town", {0.12f, 0.06f});
  controller->_infoButton = AddButton(buttons, "Info", "Info", {0.88f, 0.94f});
  controller->_backPackButton = AddButton(buttons, "Backpack", "Bag", {0.3f, 0.06f});
  controller->_treasureBagButton = AddButton(buttons, "TreasureBag", "Chest", {0.7f, 0.06f});
  controller->_questListButton = AddButton(buttons, "QuestList", "Quests", {0.12f, 0.94f});
  controller->_uIReceivedItemsButton = AddButton(buttons, "ReceivedItems", "Gifts", {0.88f, 0.06f});

  engine::Ref<MergingController> self(controller);
  engine::Ref<UI_MergingPanel> panelRef(panel);
  controller->_backToTownButton->onClick.Add([panelRef] {
    if (panelRef) panelRef->Close();
  });
  controller->_backPackButton->onClick.Add([self] {
    if (self) self->ShowBackpack(true);
  });
  controller->_treasureBagButton->onClick.Add([self] {
    if (self) self->HandleTreasureBagClick();
  });
  controller->_questListButton->onClick.Add([self] {
    if (self) self->ShowQuestList();
  });
  return root;
}

}  // namespace Game::SceneBuilders
