/*
 * Assembles the merge screen as one tree under a single root and wires it together. Parts are
 * created in the order they should cover each other: background, grid, bag bar, buttons, quest
 * giver, strip and the two windows last. The main parts are made first and placed afterwards by a
 * fraction of the screen, while their size stays fixed. MergingController is added once the grid,
 * bar and panel exist, and collects pointers to them; the MergeScreenLinks hooks then get that
 * controller and add their own parts at set points in the order.
 */
#include "board/builders/MergeScreenBuilder.h"

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBagSelectionRing.h"
#include "board/bagbar/UIBagTimer.h"
#include "board/bagbar/UIBags.h"
#include "board/builders/BackpackBuilder.h"
#include "board/builders/TreasureBagBuilder.h"
#include "board/builders/WorldGridBuilder.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergeScreenLinks.h"
#include "board/mergescreen/MergingController.h"
#include "board/mergescreen/UI_MergingPanel.h"
#include "board/received/UIReceivedItems.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "core/scenes/builders/StartupScenes.h"
#include "core/ui/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Grids {

namespace {

// Shared by the grid, the bag bar and the information strip, so the three line up as one column.
constexpr float kWidth = 700.0f;
constexpr float kGridHeight = 900.0f;
// Heights on the screen, as fractions from the bottom: the bag bar over the bottom buttons, the
// information strip over the bar, the grid over the strip, and the quest giver between the grid
// and the balances at the top.
constexpr float kBottomButtonsY = 0.045f;
constexpr float kBottomButtonSize = 130.0f;
constexpr float kBagBarY = 0.1177f;
constexpr float kBagBarHeight = 140.0f;
constexpr float kBagSlotSize = 126.0f;
constexpr float kInfoStripY = 0.2036f;
constexpr float kInfoStripHeight = 174.0f;
constexpr float kGridY = 0.487f;
constexpr float kQuestGiverY = 0.79f;
constexpr float kQuestGiverWidth = 700.0f;
constexpr float kQuestGiverHeight = 250.0f;

// Gives a rect with default placement; Fill, Place or explicit anchors set the rest.
engine::RectTransform* Child(const char* name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

// Places a rect by one anchor point of its parent (a fraction of its size) with a fixed size.
void Place(engine::Component* c, engine::Vec2 anchor, engine::Vec2 size) {
  auto* rect = dynamic_cast<engine::RectTransform*>(c->transform());
  if (!rect) return;
  // With both anchors on one point the rect does not stretch, so the size delta is its whole size:
  // the grid is 700 by 900 whatever the parent measures.
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta(size);
}

// A round button with its picture: every button of the screen shows what it opens.
engine::Button* NamedButton(const char* name, engine::Transform* parent, const char* icon) {
  auto* rect = Child(name, parent);
  rect->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(true);
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  Theme::StyleButton(button, Theme::ButtonKind::Round);
  Theme::ButtonIcon(button, icon, 0.72f);
  return button;
}

// Stretches a rect over its parent, `inset` units in from every edge.
void Fill(engine::RectTransform* rect, float inset = 0) {
  // Offsets are measured from the matching anchor corner, so the upper one is negative to go
  // inwards. In a slot of 126 an inset of 14 leaves 98, and the ring's -14 grows it to 154.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({inset, inset});
  rect->SetOffsetMax({-inset, -inset});
}

UIBag* BuildSlot(engine::Transform* bar, UIBags* bags, const DataContainer* tuning) {
  // The children are created from back to front, and the slot itself gets no size here: Build
  // places it later, and the stretched children follow through their anchors.
  auto* root = Child("BagSlot", bar);
  // The ring of the selected bag, under everything else of the slot.
  auto* ringRect = Child("SelectionRing", root);
  Fill(ringRect, -14);
  auto* ring = ringRect->gameObject()->AddComponent<engine::Image>();
  ring->SetSprite(Theme::SpriteFor("ui/ring"));
  ring->SetPreserveAspect(true);
  ring->SetColor(Theme::Colors::Highlight);
  ring->SetRaycastTarget(false);
  ringRect->gameObject()->SetActive(false);
  auto* padRect = Child("Pad", root);
  Fill(padRect);
  auto* pad = padRect->gameObject()->AddComponent<engine::Image>();
  pad->SetPreserveAspect(true);
  pad->SetRaycastTarget(false);
  auto* iconRect = Child("Icon", root);
  Fill(iconRect, 14);
  auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  // On the icon's own object, so a fade touches the picture and not the pad or the clock.
  auto* group = iconRect->gameObject()->AddComponent<engine::CanvasGroup>();
  // While the bag cools down its picture lies under a shade and the clock fills over it.
  auto* cooldownRect = Child("CooldownIcon", root);
  Fill(cooldownRect, 14);
  auto* cooldownIcon = cooldownRect->gameObject()->AddComponent<engine::Image>();
  cooldownIcon->SetPreserveAspect(true);
  cooldownIcon->SetRaycastTarget(false);
  cooldownIcon->SetColor(Theme::Colors::Shade);
  cooldownIcon->gameObject()->SetActive(false);
  auto* noIconRect = Child("NoIconText", root);
  Fill(noIconRect, 10);
  auto* noIcon = noIconRect->gameObject()->AddComponent<engine::Text>();
  noIcon->SetAlignment(engine::TextAnchor::MiddleCenter);
  Theme::StyleText(noIcon, Theme::TextRole::Small, Theme::Surface::Picture);
  noIcon->gameObject()->SetActive(false);
  auto* clockRect = Child("Clock", root);
  // In a slot of 126 this runs from about 78 to 132, a clock 54 units across that sticks out 6
  // past the top right corner.
  clockRect->SetAnchorMin({0.62f, 0.62f});
  clockRect->SetAnchorMax({1.05f, 1.05f});
  clockRect->SetOffsetMin({0, 0});
  clockRect->SetOffsetMax({0, 0});
  auto* timer = clockRect->gameObject()->AddComponent<Bag::UI::UIBagTimer>();
  auto* dialRect = Child("Dial", clockRect);
  Fill(dialRect);
  auto* dial = dialRect->gameObject()->AddComponent<engine::Image>();
  dial->SetSprite(Theme::SpriteFor(Theme::Sprites::Clock));
  dial->SetColor(Theme::Colors::Panel);
  dial->SetRaycastTarget(false);
  auto* faceRect = Child("Face", clockRect);
  // Smaller than the dial by 6 on each side, so the dial shows as a rim around the running face.
  Fill(faceRect, 6);
  auto* face = faceRect->gameObject()->AddComponent<engine::Image>();
  face->SetSprite(Theme::SpriteFor(Theme::Sprites::Clock));
  face->SetColor(Theme::Colors::Timer);
  // Filled lets the image show just a part of its circle, which is how the time left can be drawn.
  face->SetType(engine::Image::Type::Filled);
  face->SetRaycastTarget(false);
  timer->_DataContainer = tuning;
  timer->_ClockFaceImage = face;

  // The slot's own image only catches the taps; the pad and the picture are what shows.
  auto* hit = root->gameObject()->AddComponent<engine::Image>();
  hit->SetRaycastTarget(true);
  // Fully transparent, yet it still takes taps because it remains a raycast target.
  hit->SetColor(engine::Color::Clear());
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
  // The slot's way back to its bar; the bar must therefore exist before its slots.
  bag->_UI_ItemBags = bags;
  bag->_MovingTextOutOfChargesTemplate = UIBag::kOutOfChargesTextTemplate;
  bag->_MovingBoardIsFullTemplate = UIBag::kBoardIsFullTextTemplate;
  bag->_MovingTextLuckyTemplate = UIBag::kLuckyTextTemplate;
  // Sits on the slot and not on the ring, whose own object starts inactive.
  auto* selection = root->gameObject()->AddComponent<UIBagSelectionRing>();
  selection->_bag = bag;
  selection->_ring = ringRect->gameObject();
  // The click handler may outlive the bag, so it keeps a checked reference instead of the bare
  // pointer.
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
  Fill(background);
  // A canvas of its own lets the background be sorted apart from the rest; the controller gets it
  // below with a sorting layer name.
  auto* bgCanvas = background->gameObject()->AddComponent<engine::Canvas>();
  auto* meadow = background->gameObject()->AddComponent<engine::Image>();
  meadow->SetSprite(Theme::SpriteFor("bg/merge"));
  // White leaves the picture's colours as they are; with no sprite the plain theme colour fills
  // the screen instead.
  meadow->SetColor(meadow->sprite() ? engine::Color::White() : Theme::Colors::MergeBackground);
  meadow->SetRaycastTarget(false);

  WorldMergingGridController* grid = WorldGridBuilder::Build(rect, kWidth, kGridHeight, tuning);

  auto* barRect = Child("BagBar", rect);
  auto* shelf = Theme::Panel(barRect->gameObject(), Theme::PanelKind::Window);
  // Makes the bar's gaps between slots catch the pointer too, so UIBags on the same object hears
  // it enter there.
  shelf->SetRaycastTarget(true);
  auto* bags = barRect->gameObject()->AddComponent<UIBags>();
  // Order matters: UIBags matches view i with saved slot i, so the first slot built shows saved
  // slot 0 and sits on the left.
  for (int i = 0; i < kBagSlots; ++i) bags->UIItemBags.emplace_back(BuildSlot(barRect, bags, tuning));
  // The grid in the middle, the bag bar under it, the screen's buttons along the edges.
  Place(grid, {0.5f, kGridY}, {kWidth, kGridHeight});
  Place(barRect, {0.5f, kBagBarY}, {kWidth, kBagBarHeight});
  // Anchors come out at 0.2, 0.5 and 0.8, so on a bar of 700 the centres are at 140, 350 and 560,
  // with 84 free between slots of 126.
  for (int i = 0; i < kBagSlots; ++i)
    Place(bags->UIItemBags[i].get(), {0.2f + 0.3f * static_cast<float>(i), 0.5f}, {kBagSlotSize, kBagSlotSize});

  auto* receivedButton = NamedButton("ReceivedItemsButton", rect, "icon/button-received");
  auto* receivedRoot = receivedButton->gameObject();
  auto* received = receivedRoot->AddComponent<UI::UIReceivedItems>();
  received->_DataContainer = tuning;
  received->_ParentForItemsToReceive = Child("Stack", receivedRoot->transform());
  received->_GlowParticle = Child("Glow", receivedRoot->transform())->gameObject();
  received->_StarsParticle = Child("Stars", receivedRoot->transform())->gameObject();
  auto* counter = Child("Counter", receivedRoot->transform());
  // From 0.68 to 1.08 of a 130 button is a badge of 52 that hangs about 10 over the corner.
  counter->SetAnchorMin({0.68f, 0.68f});
  counter->SetAnchorMax({1.08f, 1.08f});
  counter->SetOffsetMin({0, 0});
  counter->SetOffsetMax({0, 0});
  auto* counterBadge = counter->gameObject()->AddComponent<engine::Image>();
  counterBadge->SetSprite(Theme::SpriteFor(Theme::Sprites::Badge));
  counterBadge->SetColor(Theme::Colors::Warning);
  counterBadge->SetRaycastTarget(false);
  // A child of the badge's object, so the number is drawn on top of the badge and moves with it.
  auto* countRect = Child("Count", counter);
  Fill(countRect);
  received->_textParent = counter;
  received->_TextItemsCount = countRect->gameObject()->AddComponent<engine::Text>();
  received->_TextItemsCount->SetAlignment(engine::TextAnchor::MiddleCenter);
  Theme::StyleText(received->_TextItemsCount.get(), Theme::TextRole::Small, Theme::Surface::Picture);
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
  // These buttons have no size yet; the Place calls further down give them one, so each new button
  // needs a call there.
  controller->_backToTownButton = NamedButton("BackToTownButton", rect, "icon/button-town");
  controller->_infoButton = NamedButton("InfoButton", rect, "icon/button-info");
  controller->_backPackButton = NamedButton("BackpackButton", rect, "icon/button-backpack");
  controller->_treasureBagButton = NamedButton("TreasureBagButton", rect, "icon/button-treasure");
  controller->_questListButton = NamedButton("QuestListButton", rect, "icon/button-quests");
  controller->_uIReceivedItemsButton = receivedButton;
  controller->_showBackpackSound = AudioType::Przycisk_plecaka;
  const engine::Vec2 bottomButtonSize{kBottomButtonSize, kBottomButtonSize};
  Place(controller->_backToTownButton.get(), {0.1f, kBottomButtonsY}, bottomButtonSize);
  Place(controller->_backPackButton.get(), {0.3f, kBottomButtonsY}, bottomButtonSize);
  Place(controller->_treasureBagButton.get(), {0.7f, kBottomButtonsY}, bottomButtonSize);
  Place(receivedButton, {0.9f, kBottomButtonsY}, bottomButtonSize);
  const engine::Vec2 buttonSize{150, 150};
  // Under the top panel's counters, either side of the quest giver.
  Place(controller->_questListButton.get(), {0.1f, 0.815f}, buttonSize);
  Place(controller->_infoButton.get(), {0.9f, 0.815f}, buttonSize);
  // One reference serves the controller's click handlers and the backpack's close callback; each
  // does nothing once the controller is gone.
  engine::Ref<MergingController> ref(controller);
  controller->_questListButton->onClick.Add([ref] {
    if (ref) ref->ShowQuestList();
  });
  controller->_backPackButton->onClick.Add([ref] {
    // Opens with true; the backpack's close button comes back through the same method with false.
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
  Place(questGiver, {0.5f, kQuestGiverY}, {kQuestGiverWidth, kQuestGiverHeight});
  // The hook gets the controller with its buttons already set, and a placed rect to build in.
  MergeScreenLinks::Call(MergeScreenLinks::Current().buildQuestGiver, controller, questGiver);
  auto* infoStrip = Child("InfoStrip", rect);
  Place(infoStrip, {0.5f, kInfoStripY}, {kWidth, kInfoStripHeight});
  MergeScreenLinks::Call(MergeScreenLinks::Current().buildInfoStrip, controller, infoStrip);
  // Over the grid and the strip, under the treasure bag's and the backpack's windows.
  MergeScreenLinks::Call(MergeScreenLinks::Current().buildDailyButton, controller, rect);
  controller->_treasureBagManager = TreasureBagBuilder::Build(rect, controller->_treasureBagButton.get());
  // The backpack's window lies over everything else of the screen.
  controller->_backpackManager = BackpackBuilder::Build(rect, tuning, [ref] {
    if (ref) ref->ShowBackpack(false);
  });
  // Last of the hooks, so it finds both window managers and the buttons in place.
  MergeScreenLinks::Call(MergeScreenLinks::Current().setUpButtons, controller);
  return root;
}

}  // namespace Grids
