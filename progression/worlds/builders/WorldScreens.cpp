/*
 * Turns template keys into finished object trees for the world popups, the map, its entries and
 * the town view of another world. Each builder creates a root, gives it a window, card or canvas,
 * adds the screen's own component and stores the child widgets in that component's fields. Most
 * texts and pictures start empty, for the component to fill later. The map builder makes no
 * entries: it passes the two entry keys and the content transform to a generator. The town strip
 * is no template, but is built at once under the parent it is given.
 */
#include "progression/worlds/builders/WorldScreens.h"

#include "core/database/GameData.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "progression/worlds/UIBottomPanelTownScreen.h"
#include "progression/worlds/UIWorldUnlocked.h"
#include "progression/worlds/UI_MapWorldGenerator.h"
#include "progression/worlds/UI_WorldCompleted.h"
#include "progression/worlds/UI_WorldMapList.h"
#include "progression/worlds/UI_WorldMapListPart.h"
#include "progression/worlds/UI_WorldUnlockedItemsSold.h"
#include "core/localization/Localization.h"

namespace Worlds::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;

constexpr Vec2 kMiddle{0.5f, 0.5f};
// Height of one map entry. The card inside is 420 high, so each entry keeps 20 units of empty
// space besides the 20 the list's layout puts between entries.
constexpr float kMapPartHeight = 440;

// Null when there is no GameData yet or it holds no references, so callers test the result. They
// read it while building, so a screen made before the data is there gets null pointers from here.
const GameWindow::DatabaseReferences* Root() {
  GameData* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}

engine::Text* Text(const char* name, engine::Transform* parent, const std::string& text, TextRole role, Surface surface,
                   Vec2 anchor, Vec2 position, Vec2 box) {
  return W::Label(name, parent, text, role, surface, anchor, position, box);
}

engine::Button* Button(const char* name, engine::Transform* parent, ButtonKind kind, const char* icon,
                       const std::string& label, Vec2 anchor, Vec2 position, Vec2 size) {
  return W::ThemedButton(name, parent, kind, icon, label, anchor, position, size, {0.62f, 0.5f});
}

// ---------------------------------------------------------------- world unlocked
GameObject* BuildWorldUnlocked(engine::Transform* parent) {
  auto* root = GameObject::Create("UIWorldUnlocked", parent);
  engine::Transform* window = W::ModalWindow(root, {940, 1240}, 60);
  auto* popup = root->AddComponent<UIWorldUnlocked>();
  // Labels take the surface of the panel they lie on, so their look follows the panel's style.
  // Text on the pill below therefore needs the pill's surface, not the window's.
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  popup->textHouseCompleted = Text("Title", window, "", TextRole::Heading, onPanel, {0.5f, 1}, {0, -120}, {860, 140});
  // Both pictures have the same place and size, so going from the locked look to the unlocked one
  // moves nothing. Change their boxes together.
  popup->lockedWorldImage = W::Picture("LockedWorld", window, nullptr, kMiddle, {0, 140}, {780, 520});
  popup->unlockedWorldImage = W::Picture("UnlockedWorld", window, nullptr, kMiddle, {0, 140}, {780, 520});
  auto* pill = W::PanelAt("Prize", window, PanelKind::Pill, kMiddle, {0, -230}, {380, 130});
  const Surface onPill = Theme::PanelStyleFor(PanelKind::Pill).surface;
  popup->prizeIcon = W::Picture("PrizeIcon", pill->transform(), nullptr, {0, 0.5f}, {80, 0}, {100, 100});
  popup->prizeText = Text("PrizeText", pill->transform(), "", TextRole::Counter, onPill, kMiddle, {50, 0}, {240, 110});
  engine::Button* go = Button("NextWorldButton", window, ButtonKind::Primary, "icon/button-next-world",
                              Localization::GetTranslation("NEXT_WORLD"), {0.5f, 0}, {0, 150}, {560, 190});
  W::OnClick(go, popup, &UIWorldUnlocked::OnNextWorldButtonClicked);
  // The component gets the button's whole object, not its Button, so switching it off takes the
  // face, icon and label with it.
  popup->goButton = go->gameObject();
  // Stored as a key, not as text, unlike the button's label, which is translated here while the
  // popup is built.
  popup->completedKey = "COMPLETED";
  if (const auto* data = Root()) popup->currencyContainer = data->CurrencyContainer();
  return root;
}

// ---------------------------------------------------------------- items sold
GameObject* BuildItemsSold(engine::Transform* parent) {
  auto* root = GameObject::Create("UI_WorldUnlockedItemsSold", parent);
  engine::Transform* window = W::ModalWindow(root, {900, 960}, 60);
  auto* popup = root->AddComponent<UI_WorldUnlockedItemsSold>();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  Text("Title", window, Localization::GetTranslation("ITEMS_SOLD"), TextRole::Body, onPanel, {0.5f, 1}, {0, -160},
       {760, 200});
  // Every link may be missing: no data, no container or no such currency. Each case ends in a null
  // sprite below, and the popup is still built.
  const Currency* coins = Root() && Root()->CurrencyContainer() ? Root()->CurrencyContainer()->GetCurrency(CurrencyType::SOFT) : nullptr;
  W::Picture("CoinIcon", window, coins ? coins->Icon : nullptr, kMiddle, {-130, 20}, {180, 180});
  popup->textCoinsAmount = Text("Coins", window, "", TextRole::Title, onPanel, kMiddle, {90, 20}, {300, 180});
  engine::Button* collect = Button("CollectButton", window, ButtonKind::Primary, "icon/button-tick", "", {0.5f, 0},
                                   {0, 150}, {420, 180});
  // The handler is stored in the button, so it holds a Ref and tests it rather than trusting a raw
  // pointer to a popup that may be gone by then.
  engine::Ref<UI_WorldUnlockedItemsSold> ref = popup;
  collect->onClick.Add([ref] {
    if (!ref) return;
    ref->Hide();
    ref->Close();
  });
  return root;
}

// ---------------------------------------------------------------- world map
GameObject* BuildMapPart(engine::Transform* parent, bool left) {
  // One builder serves both looks, and only the sign of the x offsets differs. The three state
  // objects (locked, unlocked, completed) share the text column, and none is switched off here, so
  // the choice is left to the entry's component through `presets`.
  auto* go = GameObject::Create(left ? "WorldMapPartLeft" : "WorldMapPartRight", parent);
  W::Rect(go, {0.5f, 1}, {0.5f, 1}, {0, 0}, {900, kMapPartHeight});
  auto* part = go->AddComponent<UI_WorldMapListPart>();
  // The picture and the text side swap between the two looks, so the map zigzags down.
  const float pictureX = left ? -190 : 190;
  // On the left look the 480-wide picture spans -430 to 50 and the 360-wide text column 75 to 435,
  // inside a card that reaches from -450 to 450. The right look mirrors these numbers, so widening
  // either side soon uses up the 25 units between them.
  const float textX = left ? 255 : -255;
  auto* card = W::PanelAt("Card", go->transform(), PanelKind::Card, kMiddle, {0, 0}, {900, 420});
  const Surface onCard = Theme::PanelStyleFor(PanelKind::Card).surface;
  part->worldImage = W::Picture("WorldImage", go->transform(), nullptr, kMiddle, {pictureX, 0}, {480, 320});
  part->worldTitle = Text("WorldTitle", go->transform(), "", TextRole::Heading, onCard, kMiddle, {textX, 120}, {360, 90});
  (void)card;

  auto* locked = W::Child("Locked", go->transform(), kMiddle, {textX, -20}, {360, 160});
  W::Picture("Lock", locked->transform(), Theme::SpriteFor(Theme::Sprites::Lock), kMiddle, {0, 0}, {130, 130});
  part->presets.lockedObj = locked;

  auto* unlocked = W::Child("Unlocked", go->transform(), kMiddle, {textX, -20}, {360, 160});
  W::PanelAt("Trough", unlocked->transform(), PanelKind::BarTrough, kMiddle, {0, 0}, {320, 64});
  auto* fill = W::PanelAt("Fill", unlocked->transform(), PanelKind::BarFill, kMiddle, {0, 0}, {320, 64});
  // Trough and fill have the same box, and progress is shown by the fill amount, not by resizing.
  // At 0.25, for instance, 80 of the 320 units are drawn.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  part->unlockedData.fill = fill;
  const Surface onBar = Theme::PanelStyleFor(PanelKind::BarTrough).surface;
  part->unlockedData.text = Text("Progress", unlocked->transform(), "", TextRole::Small, onBar, kMiddle, {0, 0}, {300, 60});
  part->presets.unlockedObj = unlocked;

  // Placed higher than the other two states: its box ends at 20 - 50 = -30, just where the time
  // pill starts (-70 + 40), so tick and time fit together. The locked and unlocked boxes reach
  // down to -100, into the pill's space.
  auto* completed = W::Child("Completed", go->transform(), kMiddle, {textX, 20}, {360, 100});
  W::Picture("Tick", completed->transform(), Theme::SpriteFor("icon/button-tick"), kMiddle, {0, 0}, {90, 90});
  part->presets.completedObj = completed;

  auto* time = W::PanelAt("PanelWithTime", go->transform(), PanelKind::Pill, kMiddle, {textX, -70}, {340, 80});
  const Surface onPill = Theme::PanelStyleFor(PanelKind::Pill).surface;
  part->timeText = Text("Time", time->transform(), "", TextRole::Small, onPill, kMiddle, {0, 0}, {320, 70});
  part->panelWithTime = time->gameObject();

  // Fills the last of the column: -160 plus or minus 50 runs from the pill's lower edge at -110 to
  // the card's lower edge at -210.
  engine::Button* view = Button("ViewButton", go->transform(), ButtonKind::Secondary, "icon/button-town", "", kMiddle,
                                {textX, -160}, {150, 100});
  W::OnClick(view, part, &UI_WorldMapListPart::OnButtonPressed);
  part->btnView = view->gameObject();
  return go;
}

GameObject* BuildWorldMap(engine::Transform* parent) {
  auto* root = GameObject::Create("UI_WorldMapList", parent);
  engine::Transform* window = W::ModalWindow(root, {1000, 1700}, 50);
  auto* map = root->AddComponent<UI_WorldMapList>();
  // The map is given a key, not an object, so the town view has to be registered under that key
  // before the map instantiates it.
  map->_uiWorldCompletedTemplate = kWorldCompleted;
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  Text("Title", window, Localization::GetTranslation("WORLD_MAP"), TextRole::Title, onPanel, {0.5f, 1}, {-40, -120},
       {720, 150});
  engine::Button* close =
      Button("CloseButton", window, ButtonKind::Danger, "icon/button-close", "", {1, 1}, {-90, -90}, {120, 120});
  W::OnClick(close, map, &UI_WorldMapList::Hide);
  // The close button only calls Hide, and the clean-up hangs on HideEvents. Any other path that
  // raises those events therefore ends the map the same way.
  engine::Ref<UI_WorldMapList> ref = map;
  map->HideEvents.Add([ref] {
    if (ref) ref->DestroyMe();
  });

  auto* content = GameObject::Create("Content", window);
  // Stretched over the window and then shrunk: 1000 x 1700 becomes 960 x 1420. The shift of 120
  // down leaves most of the spare height at the top, for the title and the close button.
  auto* contentRect = W::Rect(content, {0, 0}, {1, 1}, {0, -120}, {-40, -280});
  (void)contentRect;
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 20;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  // Without forced expansion the entries are not spread out over spare room when there are only a
  // few.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;

  // A child of the content, so the layout places it like an entry. It is made before any entry and
  // would stay ahead of later ones in child order, which is why the generator also receives its
  // transform.
  auto* soon = W::Child("ComingSoon", content->transform(), {0.5f, 1}, {0, 0}, {900, 200});
  Theme::Panel(soon, PanelKind::Pill)->SetRaycastTarget(false);
  Text("ComingSoonText", soon->transform(), Localization::GetTranslation("COMING_SOON"), TextRole::Heading,
       Theme::PanelStyleFor(PanelKind::Pill).surface, kMiddle, {0, 0}, {860, 180});

  // Sits on the map's own root, so both live and die together, and each holds a pointer to the
  // other.
  auto* generator = root->AddComponent<UI::UI_MapWorldGenerator>();
  generator->worldMapListPartLeft = kMapPartLeft;
  generator->worldMapListPartRight = kMapPartRight;
  generator->worldMapList = map;
  generator->worldsContainer = Root() ? Root()->WorldsContainer() : nullptr;
  generator->contentTransform = content->transform();
  generator->comingSoonTransform = soon->transform();
  map->_generator = generator;
  return root;
}

// ---------------------------------------------------------------- town view
GameObject* BuildWorldCompleted(engine::Transform* parent) {
  auto* root = GameObject::Create("UI_WorldCompleted", parent);
  W::OverlayCanvas(root, 55);
  // On the root, so that one alpha value fades the name and the button together.
  auto* group = root->AddComponent<engine::CanvasGroup>();
  auto* view = root->AddComponent<UI_WorldCompleted>();
  // The name on a pill at the top and a way back; the town itself is drawn behind.
  auto* pill = W::PanelAt("NamePanel", root->transform(), PanelKind::Pill, {0.5f, 1}, {0, -300}, {600, 130});
  view->worldName = Text("WorldName", pill->transform(), "", TextRole::Heading, Theme::PanelStyleFor(PanelKind::Pill).surface,
                         kMiddle, {0, 0}, {560, 120});
  engine::Button* back = Button("CloseButton", root->transform(), ButtonKind::Danger, "icon/button-close", "", {1, 1},
                                {-110, -300}, {140, 140});
  W::OnClick(back, view, &UI_WorldCompleted::Close);
  engine::Ref<UI_WorldCompleted> ref = view;
  engine::Ref<engine::CanvasGroup> fade = group;
  // Input goes off first, so the back button cannot be pressed again during the 0.3 second fade.
  // The view is destroyed only once the fade completes, and its Ref is tested again there because
  // it may have gone meanwhile.
  view->closeAnimation.Add([ref, fade] {
    if (!fade) return;
    fade->SetInteractable(false);
    engine::tween::DOFade(*fade, 0, 0.3f).OnComplete([ref] {
      if (ref) ref->DestroyMe();
    });
  });
  return root;
}

}  // namespace

// Only stores the builders under their keys, so it must run before anything instantiates one of
// them. The lambdas supply the `left` flag, as a template builder takes just the parent.
void RegisterWorldTemplates(engine::Engine& eng) {
  eng.templates.Register(kWorldUnlocked, BuildWorldUnlocked);
  eng.templates.Register(kItemsSold, BuildItemsSold);
  eng.templates.Register(kWorldMap, BuildWorldMap);
  eng.templates.Register(kMapPartLeft, [](engine::Transform* parent) { return BuildMapPart(parent, true); });
  eng.templates.Register(kMapPartRight, [](engine::Transform* parent) { return BuildMapPart(parent, false); });
  eng.templates.Register(kWorldCompleted, BuildWorldCompleted);
}

void BuildTownBottomPanel(engine::Transform* parent) {
  auto* strip = GameObject::Create("TownProgress", parent);
  W::Rect(strip, {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, 0}, {620, 170});
  auto* panel = strip->AddComponent<UIBottomPanelTownScreen>();
  // The pill is drawn on the strip's own object rather than a child, and lets pointer input
  // through.
  auto* pill = Theme::Panel(strip, PanelKind::Pill);
  pill->SetRaycastTarget(false);
  const Surface onPill = Theme::PanelStyleFor(PanelKind::Pill).surface;
  panel->worldTitle = Text("WorldTitle", strip->transform(), "", TextRole::Body, onPill, {0.5f, 1}, {0, -45}, {580, 60});
  W::PanelAt("Trough", strip->transform(), PanelKind::BarTrough, {0.5f, 0}, {0, 50}, {540, 56});
  auto* fill = W::PanelAt("Fill", strip->transform(), PanelKind::BarFill, {0.5f, 0}, {0, 50}, {540, 56});
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  // Starts empty, so no false progress shows before the panel component sets the real amount.
  fill->SetFillAmount(0);
  panel->barFill = fill;
  const Surface onBar = Theme::PanelStyleFor(PanelKind::BarTrough).surface;
  panel->progressText = Text("Progress", strip->transform(), "", TextRole::Small, onBar, {0.5f, 0}, {0, 50}, {520, 52});
}

}  // namespace Worlds::Builders
