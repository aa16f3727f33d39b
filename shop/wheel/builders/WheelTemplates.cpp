/*
 * Builds the wheel's window and the three kinds of entry in its chances panel, and registers them
 * as templates under their keys. BuildWindow puts together the wheel, the buy buttons, the win
 * panel and the chances panel, hands their parts to the panel component and then subscribes to
 * that component's events. From then on the events decide what is shown and what can be used. The
 * listeners share Refs to the built objects, so the panels must exist before the listeners are
 * added.
 */
#include "shop/wheel/builders/WheelTemplates.h"

#include <functional>
#include <string>

#include "core/localization/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "shop/builders/ShopTemplates.h"
#include "shop/builders/ShopWidgets.h"
#include "shop/wheel/WheelOfFortuneController.h"
#include "shop/wheel/ui/UIWheelOfFortunePanel.h"

namespace WheelOfFortune::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;
namespace Wheel = WheelOfFortune::UI;

// Anchors are fractions of the parent, with y growing upwards: 0.5 is the middle and 1 the top
// edge, so offsets from kTop are negative.
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kWindowSize{1000, 1480};
constexpr float kWheelCentre = -650;  // from the window's top
constexpr float kWheelSize = 900;
constexpr float kSegmentSize = 190;
constexpr float kRimRadius = 275;
// Columns sit at -330, 0 and 330 and each is kColumn - 20 = 310 wide, which leaves 20 between
// neighbours.
constexpr float kColumn = 330;          // the three buttons' spacing
constexpr Vec2 kBuyButton{300, 130};
// Three cells and two gaps of 20 take 790 of a row's 880 width, and two rows of cells take 520,
// the height of the basic row.
constexpr Vec2 kInfoCell{250, 250};

std::string Tr(const char* key) { return Localization::GetTranslation(key); }

engine::Button* Button(const char* name, engine::Transform* parent, ButtonKind kind, const char* icon,
                       const std::string& label, Vec2 anchor, Vec2 position, Vec2 size) {
  return W::ThemedButton(name, parent, kind, icon, label, anchor, position, size, {0.62f, 0.5f});
}

void Show(const engine::Ref<GameObject>& go, bool shown) {
  // The event listeners call this with Refs that may be empty by then, so a missing object is
  // skipped.
  if (go) go->SetActive(shown);
}

void Usable(const engine::Ref<engine::CanvasGroup>& group, bool usable) {
  if (!group) return;
  // Interaction and look change together: a locked group is dimmed to 0.55 but stays visible.
  group->SetInteractable(usable);
  group->SetAlpha(usable ? 1.0f : 0.55f);
}

// The rare and basic segments in the order the wheel's content lays them out: each rare one
// followed by its share of the basic ones.
std::vector<bool> RarePattern() {
  // Used when there is no controller or no settings. They give rare, three basic, rare, three
  // basic, the order GetItems draws in.
  int rare = 2, basic = 6;
  if (auto* wheel = WheelOfFortuneController::Instance(); wheel && wheel->Data()) {
    rare = wheel->Data()->RareCount;
    basic = wheel->Data()->BasicCount;
  }
  std::vector<bool> pattern;
  for (int pass = 0; pass < rare; ++pass) {
    pattern.push_back(true);
    for (int i = 0; i < basic / 2; ++i) pattern.push_back(false);
  }
  // BuildWindow reads one entry for each segment, so the pattern must be exactly kSegmentCount
  // long. With 1 rare and 6 basic the loop gives four entries, and the rest are filled up as
  // basic; a longer pattern is cut.
  pattern.resize(Wheel::WheelController::kSegmentCount, false);
  return pattern;
}

// ---------------------------------------------------------------- one segment
Wheel::WheelPartController* BuildSegment(engine::Transform* wheel, int index, bool rare) {
  // Every segment is built at the wheel's centre; the rim radius is handed to the wheel controller
  // in BuildWindow.
  auto* go = W::Child("Segment" + std::to_string(index), wheel, kMiddle, {0, 0}, {kSegmentSize, kSegmentSize});
  auto* part = go->AddComponent<Wheel::WheelPartController>();
  part->segmentType = rare ? Wheel::WheelPartController::WheelSegmentType::Rare
                           : Wheel::WheelPartController::WheelSegmentType::Normal;
  part->_backgroundImage =
      W::Picture("Face", go->transform(), Theme::SpriteFor(rare ? "ui/wheel-rare" : "ui/wheel-segment"), kMiddle, {0, 0},
                 {kSegmentSize, kSegmentSize});
  part->_rareItemBG = Theme::SpriteFor("ui/wheel-rare");
  part->_rareSkinBG = Theme::SpriteFor("ui/wheel-rare-skin");
  // The icon starts without a sprite, and the amount below starts empty, because the reward is not
  // known while the window is built.
  part->_itemIcon = W::Picture("Icon", go->transform(), nullptr, kMiddle, {0, 22}, {112, 112});
  // Equals the y the icon is built at, so keep the two in step; the height for skins is the
  // segment's middle.
  part->_itemHeight = 22;
  part->_skinHeight = 0;
  engine::Image* pill = W::PanelAt("AmountBack", go->transform(), PanelKind::Pill, kMiddle, {0, -52}, {136, 50});
  part->_itemAmountBack = pill->gameObject();
  part->_itemAmount = W::Label("Amount", pill->transform(), "", TextRole::Small, Theme::PanelStyleFor(PanelKind::Pill).surface,
                               kMiddle, {0, 0}, {136, 50});
  part->_itemParent = go->GetComponent<engine::RectTransform>();
  return part;
}

// ---------------------------------------------------------------- one buy button
Wheel::UI_ShopItemWheelOfFortune* BuildBuyButton(const char* name, engine::Transform* parent, float x,
                                                 const std::string& caption, const char* captionKey) {
  // The column holds the caption at its top and the button at its bottom; x picks one of the three
  // places in the row.
  auto* go = W::Child(name, parent, kMiddle, {x, 0}, {kColumn - 20, 220});
  auto* button = go->AddComponent<Wheel::UI_ShopItemWheelOfFortune>();
  button->formattedText = Shop::Builders::Widgets::Outlined("Caption", go->transform(), TextRole::Small,
                                                            Theme::PanelStyleFor(PanelKind::Window).surface, kTop,
                                                            {0, -30}, {kColumn - 20, 60});
  button->formattedText->SetTextAndOutline(caption);
  // Without a key the caption is the text just set. The free spin button passes one.
  if (captionKey) button->_localizeEvent = captionKey;
  // Anchored to the bottom edge: half the button's height plus 10 gives 75, which leaves a margin
  // of 10 below a button placed by its middle.
  UI_ShopItemButton* look = Shop::Templates::BuyButton(go->transform(), {0.5f, 0}, {0, kBuyButton.y / 2 + 10}, kBuyButton);
  // Both fields point to the same button, so replacing it means setting both.
  button->shopItemButton = look;
  button->_button = look;
  // The handler belongs to UI_ShopItem, so the target is cast to that base for the two types to
  // match; if the method is overridden, the override is called.
  W::OnClick(look->button.get(), static_cast<UI_ShopItem*>(button), &UI_ShopItem::OnButtonPressed);
  return button;
}

// ---------------------------------------------------------------- the win panel
Wheel::UIWheelWinPanel* BuildWinPanel(engine::Transform* window, Wheel::UIWheelOfFortunePanel* main) {
  // Over the whole wheel, pointer and all, so the prize stands alone.
  auto* go = W::Child("WinPanel", window, kTop, {0, kWheelCentre}, {940, 960});
  // The panel takes the touches itself, so they do not fall through to what lies under it.
  Theme::Panel(go, PanelKind::Card)->SetRaycastTarget(true);
  const Surface onCard = Theme::PanelStyleFor(PanelKind::Card).surface;
  auto* win = go->AddComponent<Wheel::UIWheelWinPanel>();
  win->_mainPanel = main;
  win->_contentParent = go;
  W::Label("Title", go->transform(), Tr("WHEEL_WON"), TextRole::Heading, onCard, kMiddle, {0, 360}, {700, 110});
  W::Picture("Glow", go->transform(), Theme::SpriteFor(Theme::Sprites::Glow), kMiddle, {0, 70}, {460, 460})
      ->SetColor(Theme::Colors::Highlight);
  // The picture and the amount start empty, since one win panel serves every win; the component
  // keeps pointers to both.
  win->_itemIconImage = W::Picture("Icon", go->transform(), nullptr, kMiddle, {0, 70}, {300, 300});
  engine::Image* pill = W::PanelAt("Amount", go->transform(), PanelKind::Pill, kMiddle, {0, -165}, {240, 84});
  win->_itemAmount = pill->gameObject();
  win->_itemAmountText = W::Label("AmountText", pill->transform(), "", TextRole::Counter,
                                  Theme::PanelStyleFor(PanelKind::Pill).surface, kMiddle, {0, 0}, {240, 84});
  engine::Button* claim =
      Button("ClaimButton", go->transform(), ButtonKind::Primary, "", Tr("WHEEL_CLAIM"), kMiddle, {0, -340}, {420, 150});
  W::OnClick(claim, win, &Wheel::UIWheelWinPanel::ClaimReward);
  // Hidden after its parts are wired. The spin-complete listener shows it, and the claim and open
  // listeners hide it again.
  go->SetActive(false);
  return win;
}

// ---------------------------------------------------------------- the chances panel
GameObject* BuildInfoEntry(engine::Transform* parent, bool rare, bool skin) {
  // The position is left at zero because the row's grid places the entry.
  auto* go = W::Child(rare ? "RareEntry" : "Entry", parent, kMiddle, {0, 0}, kInfoCell);
  Theme::Panel(go, PanelKind::Card)->SetRaycastTarget(false);
  if (rare) go->GetComponent<engine::Image>()->SetColor(Theme::Colors::Highlight);
  auto* element = go->AddComponent<Wheel::UiWheelOfFortuneInfoElement>();
  // A skin has no amount line, so _amountText stays unset and the icon sits at 30 instead of 45,
  // nearer the middle.
  element->_iconImage = W::Picture("Icon", go->transform(), nullptr, kMiddle, {0, skin ? 30.0f : 45.0f}, {120, 120});
  if (!skin)
    element->_amountText =
        W::Label("Amount", go->transform(), "", TextRole::Small, Surface::Light, kMiddle, {0, -40}, {220, 50});
  engine::Image* pill = W::PanelAt("Chance", go->transform(), PanelKind::Pill, kMiddle, {0, -92}, {190, 56});
  element->_percentText = W::Label("Percent", pill->transform(), "", TextRole::Small,
                                   Theme::PanelStyleFor(PanelKind::Pill).surface, kMiddle, {0, 0}, {190, 56});
  return go;
}

engine::RectTransform* Row(const char* name, engine::Transform* parent, float y, float height, int columns) {
  auto* go = W::Child(name, parent, kTop, {0, y}, {880, height});
  auto* rect = go->GetComponent<engine::RectTransform>();
  // With the pivot on the top edge, y is where the row begins: the rare row starts at -240 and,
  // 260 high, ends at -500, above the basic title.
  rect->SetPivot({0.5f, 1});
  auto* grid = go->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kInfoCell;
  grid->spacing = {20, 20};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  return rect;
}

Wheel::UIWheelOfFortuneInfoPanel* BuildInfoPanel(engine::Transform* window, Wheel::UIWheelOfFortunePanel* main) {
  // Centred at -810 and 1260 high, it runs from -180 to -1440 and so lies over both the wheel and
  // the button row.
  auto* go = W::Child("InfoPanel", window, kTop, {0, -810}, {940, 1260});
  Theme::Panel(go, PanelKind::Card)->SetRaycastTarget(true);
  const Surface onCard = Theme::PanelStyleFor(PanelKind::Card).surface;
  auto* info = go->AddComponent<Wheel::UIWheelOfFortuneInfoPanel>();
  info->_mainPanel = main;
  info->_canvasGroup = go->AddComponent<engine::CanvasGroup>();
  W::Label("Title", go->transform(), Tr("WHEEL_CHANCES"), TextRole::Heading, onCard, kTop, {0, -80}, {600, 100});
  engine::Button* back =
      Button("BackButton", go->transform(), ButtonKind::Secondary, "", Tr("WHEEL_BACK"), {0.5f, 0}, {0, 70}, {360, 110});
  W::OnClick(back, info, &Wheel::UIWheelOfFortuneInfoPanel::Close);
  W::Label("RareTitle", go->transform(), Tr("WHEEL_RARE"), TextRole::Body, onCard, kTop, {0, -190}, {600, 70});
  info->_rareLayout = Row("Rare", go->transform(), -240, 260, 3);
  W::Label("BasicTitle", go->transform(), Tr("WHEEL_BASIC"), TextRole::Body, onCard, kTop, {0, -540}, {600, 70});
  info->_normalLayout = Row("Basic", go->transform(), -590, 520, 3);
  // These are the keys RegisterWheelTemplates registers, one for each form of BuildInfoEntry; a
  // key changed in one place must change in the other.
  info->_normalItemTemplate = kInfoNormal;
  info->_rareItemTemplate = kInfoRare;
  info->_rareSkinTemplate = kInfoRareSkin;
  go->SetActive(false);
  return info;
}

// ---------------------------------------------------------------- the window
GameObject* BuildWindow(engine::Transform* parent) {
  auto* root = GameObject::Create("UIWheelOfFortunePanel", parent);
  engine::Transform* window = W::ModalWindow(root, kWindowSize, 50, {0, 0})->transform();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  auto* panel = root->AddComponent<Wheel::UIWheelOfFortunePanel>();
  // The component sits on the root while its content is the window below it; the close listener
  // hides the root and so both.
  panel->_contentParent = window->gameObject();

  W::Label("Title", window, Tr("WHEEL_TITLE"), TextRole::Heading, onPanel, kTop, {0, -100}, {600, 120});
  engine::Button* info =
      Button("InfoButton", window, ButtonKind::Secondary, "icon/button-info", "", {0, 1}, {90, -90}, {120, 120});
  // The group covers the info button alone, so the close button is not dimmed or locked by a spin.
  auto* topGroup = info->gameObject()->AddComponent<engine::CanvasGroup>();
  W::OnClick(info, panel, &Wheel::UIWheelOfFortunePanel::OpenInfoPanel);
  engine::Button* close =
      Button("CloseButton", window, ButtonKind::Danger, "icon/button-close", "", {1, 1}, {-90, -90}, {120, 120});
  W::OnClick(close, panel, &Wheel::UIWheelOfFortunePanel::Close);

  // The wheel: its plate, the eight segments round the rim, the hub and the pointer on top.
  auto* wheelGo = W::Child("Wheel", window, kTop, {0, kWheelCentre}, {kWheelSize, kWheelSize});
  // Added before the segments and the hub, because later children are drawn over earlier ones.
  W::Picture("Plate", wheelGo->transform(), Theme::SpriteFor("ui/wheel"), kMiddle, {0, 0}, {kWheelSize, kWheelSize});
  auto* wheel = wheelGo->AddComponent<Wheel::WheelController>();
  wheel->rimRadius = kRimRadius;
  const std::vector<bool> pattern = RarePattern();
  for (int i = 0; i < Wheel::WheelController::kSegmentCount; ++i)
    wheel->_wheelParts.push_back(BuildSegment(wheelGo->transform(), i, pattern[static_cast<std::size_t>(i)]));
  W::Picture("Hub", wheelGo->transform(), Theme::SpriteFor("ui/wheel-hub"), kMiddle, {0, 0}, {140, 140});
  // A child of the window and not of the wheel, so it does not turn with it. Its y is -650 + 450 -
  // 35 = -235, just inside the wheel's top edge.
  W::Picture("Pointer", window, Theme::SpriteFor("ui/wheel-pointer"), kTop, {0, kWheelCentre + kWheelSize / 2 - 35},
             {88, 110});
  panel->_wheelController = wheel;

  // The buy buttons under the wheel: a spin for an ad, a spin for gems or a free one, new prizes.
  auto* row = W::Child("Buttons", window, kTop, {0, -1320}, {kWindowSize.x, 220});
  // One group for the whole row lets a spin lock the buy buttons together, whichever of them are
  // showing.
  auto* rowGroup = row->AddComponent<engine::CanvasGroup>();
  panel->_spinAdButton = BuildBuyButton("SpinAdButton", row->transform(), -kColumn, Tr("WHEEL_SPIN"), nullptr);
  panel->_spinCurrencyButton = BuildBuyButton("SpinCurrencyButton", row->transform(), 0, Tr("WHEEL_SPIN"), nullptr);
  // Shares the middle column with the currency spin, so the two must not show together; this one
  // starts hidden.
  panel->_spinFreeButton = BuildBuyButton("SpinFreeButton", row->transform(), 0, Tr("WHEEL_FREE_SPIN"), "WHEEL_FREE_SPIN");
  panel->_spinFreeButton->shopItemButton->freeTextMesh->SetTextAndOutline(Tr("WHEEL_FREE"));
  panel->_refreshButton = BuildBuyButton("RefreshButton", row->transform(), kColumn, Tr("WHEEL_NEW"), nullptr);
  panel->_spinFreeButton->gameObject()->SetActive(false);

  // Both panels are added after the wheel and the buttons and so cover them when shown.
  panel->_winPanel = BuildWinPanel(window, panel);
  panel->_infoPanel = BuildInfoPanel(window, panel);

  // What the window shows when: the buttons can be used while the wheel is idle; the win panel
  // shows once the wheel stops and goes with the claim; the chances panel takes the buttons' place.
  engine::Ref<GameObject> rootRef = root, rowRef = row, winRef = panel->_winPanel->gameObject(),
                          infoRef = panel->_infoPanel->gameObject();
  engine::Ref<engine::CanvasGroup> rowUse = rowGroup, topUse = topGroup;
  engine::Ref<Wheel::UIWheelOfFortunePanel> self = panel;
  engine::Ref<Wheel::WheelController> wheelRef = wheel;
  // Asks the panel whether it is busy at the moment of the call, so it has to run after the state
  // changed. If the panel is gone, the groups count as not idle and are locked.
  auto settle = [self, rowUse, topUse] {
    const bool idle = self && !self->Busy();
    Usable(rowUse, idle);
    Usable(topUse, idle);
  };
  // Puts the window back to its first view, so one that was closed with the chances panel open
  // does not come back with its buttons hidden.
  panel->_onWheelPanelOpen.Add([settle, winRef, infoRef, rowRef] {
    Show(winRef, false);
    Show(infoRef, false);
    Show(rowRef, true);
    settle();
  });
  // Hides the window without destroying it, so its listeners and parts are still in place when it
  // is shown again.
  panel->_onWheelPanelClose.Add([rootRef] { Show(rootRef, false); });
  panel->_onRereollStart.Add([wheelRef] {
    if (wheelRef) wheelRef->UpdateItemVisuals();
  });
  // Locks the groups outright and does not ask Busy, so the result does not depend on when the
  // panel changes its own state.
  panel->_onSpinStart.Add([rowUse, topUse] {
    Usable(rowUse, false);
    Usable(topUse, false);
  });
  // Showing the win does not itself free the buttons: settle leaves them locked if the panel still
  // reports busy, and the claim listener settles again.
  panel->_onSpinComplete.Add([winRef, settle] {
    Show(winRef, true);
    settle();
  });
  panel->_onRewardClaimed.Add([winRef, settle] {
    Show(winRef, false);
    settle();
  });
  // The button row and the chances panel trade places; the close listener makes the opposite swap.
  panel->_onInfoPanelOpen.Add([infoRef, rowRef] {
    Show(rowRef, false);
    Show(infoRef, true);
  });
  panel->_onInfoPanelClose.Add([infoRef, rowRef] {
    Show(infoRef, false);
    Show(rowRef, true);
  });
  return root;
}

void Register(const char* key, std::function<GameObject*(engine::Transform*)> build) {
  auto& templates = engine::Engine::Current().templates;
  // A key already taken keeps its builder, so calling RegisterWheelTemplates again changes
  // nothing, and a builder registered earlier under the same key stays in force.
  if (!templates.Has(key)) templates.Register(key, std::move(build));
}

}  // namespace

// Must run before the templates are asked for by key. The window names the three entry keys but
// does not build the entries itself, so all four belong together.
void RegisterWheelTemplates() {
  Register(kWindow, BuildWindow);
  // The two flags are rare and skin: plain, rare and rare skin entries share one builder and
  // differ in colour, icon height and amount line.
  Register(kInfoNormal, [](engine::Transform* p) { return BuildInfoEntry(p, false, false); });
  Register(kInfoRare, [](engine::Transform* p) { return BuildInfoEntry(p, true, false); });
  Register(kInfoRareSkin, [](engine::Transform* p) { return BuildInfoEntry(p, true, true); });
}

}  // namespace WheelOfFortune::Builders
