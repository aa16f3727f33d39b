#include "board/builders/MergeScreenBuilder.h"

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBagTimer.h"
#include "board/bagbar/UIBags.h"
#include "board/builders/WorldGridBuilder.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergeScreenLinks.h"
#include "board/mergescreen/MergingController.h"
#include "board/mergescreen/UI_MergingPanel.h"
#include "board/received/UIReceivedItems.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "core/scenes/builders/StartupScenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Grids {

namespace {

constexpr float kWidth = 700.0f;
constexpr float kGridHeight = 900.0f;
// Between the screen's top buttons, over the grid.
constexpr float kQuestGiverWidth = 700.0f;
constexpr float kQuestGiverHeight = 250.0f;

engine::RectTransform* Child(const char* name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

// Places a rect by one anchor point of its parent (a fraction of its size) with a fixed size.
void Place(engine::Component* c, engine::Vec2 anchor, engine::Vec2 size) {
  auto* rect = dynamic_cast<engine::RectTransform*>(c->transform());
  if (!rect) return;
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta(size);
}

engine::Button* NamedButton(const char* name, engine::Transform* parent) {
  auto* rect = Child(name, parent);
  rect->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(true);
  return rect->gameObject()->AddComponent<engine::Button>();
}

UIBag* BuildSlot(engine::Transform* bar, UIBags* bags, const DataContainer* tuning) {
  auto* root = Child("BagSlot", bar);
  auto* pad = Child("Pad", root)->gameObject()->AddComponent<engine::Image>();
  auto* iconRect = Child("Icon", root);
  auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
  auto* group = iconRect->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* cooldownIcon = Child("CooldownIcon", root)->gameObject()->AddComponent<engine::Image>();
  cooldownIcon->gameObject()->SetActive(false);
  auto* noIcon = Child("NoIconText", root)->gameObject()->AddComponent<engine::Text>();
  noIcon->gameObject()->SetActive(false);
  auto* clockRect = Child("Clock", root);
  auto* timer = clockRect->gameObject()->AddComponent<Bag::UI::UIBagTimer>();
  auto* face = Child("Face", clockRect)->gameObject()->AddComponent<engine::Image>();
  face->SetType(engine::Image::Type::Filled);
  timer->_DataContainer = tuning;
  timer->_ClockFaceImage = face;

  root->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(true);
  auto* button = root->gameObject()->AddComponent<engine::Button>();
  auto* bag = root->gameObject()->AddComponent<UIBag>();
  bag->_DataContainer = tuning;
  bag->_button = button;
  bag->_BagIconImage = icon;
  bag->_BagIconCooldownImage = cooldownIcon;
  bag->_BagPadIconImage = pad;
  bag->NoItemIconText = noIcon;
  bag->_BagIconCanvasGroup = group;
  bag->_UIBagTimer = timer;
  bag->_UI_ItemBags = bags;
  engine::Ref<UIBag> ref(bag);
  button->onClick.Add([ref] {
    if (ref) ref->TriggerBagClickedEvent();
  });
  return bag;
}

}  // namespace

engine::GameObject* MergeScreenBuilder::Build(engine::Transform* parent, const DataContainer* tuning) {
  auto* root = engine::GameObject::Create(kTemplate, parent);
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  auto* mainCanvas = root->AddComponent<engine::Canvas>();
  // The screen is its own root canvas: it scales with the window like every other canvas.
  Game::SceneBuilders::AddPhoneCanvasScaler(root);
  auto* panel = root->AddComponent<UI_MergingPanel>();

  auto* background = Child("Background", rect);
  auto* bgCanvas = background->gameObject()->AddComponent<engine::Canvas>();

  WorldMergingGridController* grid = WorldGridBuilder::Build(rect, kWidth, kGridHeight, tuning);

  auto* barRect = Child("BagBar", rect);
  barRect->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(true);
  auto* bags = barRect->gameObject()->AddComponent<UIBags>();
  for (int i = 0; i < kBagSlots; ++i) bags->UIItemBags.emplace_back(BuildSlot(barRect, bags, tuning));
  // The grid in the middle, the bag bar under it, the screen's buttons along the edges.
  Place(grid, {0.5f, 0.56f}, {kWidth, kGridHeight});
  Place(barRect, {0.5f, 0.2f}, {kWidth, 190});
  for (int i = 0; i < kBagSlots; ++i) Place(bags->UIItemBags[i].get(), {0.2f + 0.3f * static_cast<float>(i), 0.5f}, {170, 170});

  auto* receivedButton = NamedButton("ReceivedItemsButton", rect);
  auto* receivedRoot = receivedButton->gameObject();
  auto* received = receivedRoot->AddComponent<UI::UIReceivedItems>();
  received->_DataContainer = tuning;
  received->_ParentForItemsToReceive = Child("Stack", receivedRoot->transform());
  received->_GlowParticle = Child("Glow", receivedRoot->transform())->gameObject();
  received->_StarsParticle = Child("Stars", receivedRoot->transform())->gameObject();
  auto* counter = Child("Counter", receivedRoot->transform());
  received->_textParent = counter;
  received->_TextItemsCount = Child("Count", counter)->gameObject()->AddComponent<engine::Text>();
  engine::Ref<UI::UIReceivedItems> receivedRef(received);
  receivedButton->onClick.Add([receivedRef] {
    if (receivedRef) receivedRef->OnClicked();
  });

  // The root last: its creation step hands it to the game manager with every part in place.
  auto* controller = root->AddComponent<MergingController>();
  controller->_bgCanvasSortingLayer = "Background";
  controller->_mergingPanel = panel;
  controller->_worldMergingGridController = grid;
  controller->_uIBags = bags;
  controller->_mainCanvas = mainCanvas;
  controller->_bgCanvas = bgCanvas;
  controller->_backToTownButton = NamedButton("BackToTownButton", rect);
  controller->_infoButton = NamedButton("InfoButton", rect);
  controller->_backPackButton = NamedButton("BackpackButton", rect);
  controller->_treasureBagButton = NamedButton("TreasureBagButton", rect);
  controller->_questListButton = NamedButton("QuestListButton", rect);
  controller->_uIReceivedItemsButton = receivedButton;
  const engine::Vec2 buttonSize{150, 130};
  Place(controller->_backToTownButton.get(), {0.1f, 0.06f}, buttonSize);
  Place(controller->_backPackButton.get(), {0.3f, 0.06f}, buttonSize);
  Place(controller->_treasureBagButton.get(), {0.7f, 0.06f}, buttonSize);
  Place(receivedButton, {0.9f, 0.06f}, buttonSize);
  Place(controller->_questListButton.get(), {0.1f, 0.84f}, buttonSize);
  Place(controller->_infoButton.get(), {0.9f, 0.84f}, buttonSize);
  engine::Ref<MergingController> ref(controller);
  controller->_questListButton->onClick.Add([ref] {
    if (ref) ref->ShowQuestList();
  });
  controller->_backPackButton->onClick.Add([ref] {
    if (ref) ref->ShowBackpack(true);
  });
  controller->_treasureBagButton->onClick.Add([ref] {
    if (ref) ref->HandleTreasureBagClick();
  });
  engine::Ref<UI_MergingPanel> panelRef(panel);
  controller->_backToTownButton->onClick.Add([panelRef] {
    if (panelRef) panelRef->Close();
  });
  // The quest giver with the characters' speech bubbles sits between the top buttons.
  auto* questGiver = Child("QuestGiver", rect);
  Place(questGiver, {0.5f, 0.865f}, {kQuestGiverWidth, kQuestGiverHeight});
  MergeScreenLinks::Call(MergeScreenLinks::Current().buildQuestGiver, controller, questGiver);
  MergeScreenLinks::Call(MergeScreenLinks::Current().setUpButtons, controller);
  return root;
}

}  // namespace Grids
