/*
 * Builds the skins window, its dresser popup and the skin card from themed widgets, and registers
 * the window and the card as templates. Each builder creates the objects, adds the component that
 * drives them and stores the parts in its fields, so later behaviour goes through UI_SkinsPanel,
 * UIDresserPopup and UISkin. The popup is built inside the window, but the cards are not: the
 * window's generator gets the card's key and the scroll content instead.
 */
#include "progression/skins/builders/SkinsWindow.h"

#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "progression/skins/SkinLook.h"
#include "progression/skins/UIDresserPopup.h"
#include "progression/skins/UISkin.h"
#include "progression/skins/UISkinsGenerator.h"
#include "progression/skins/UI_SkinsPanel.h"

namespace Skins::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;

constexpr Vec2 kMiddle{0.5f, 0.5f};
// Sets both the card's own rect and the grid's cells, so the two stay equal. A row of three takes
// 3 x 290 + 2 x 20 = 910 units, which fits the 940 left between the viewport's side insets; check
// that sum before widening a card.
constexpr Vec2 kCardSize{290, 420};

std::string Tr(const char* key) { return Localization::GetTranslation(key); }

engine::Button* Button(const char* name, engine::Transform* parent, ButtonKind kind, const char* icon,
                       const std::string& label, Vec2 anchor, Vec2 position, Vec2 size) {
  return W::ThemedButton(name, parent, kind, icon, label, anchor, position, size, {0.62f, 0.5f});
}

// ---------------------------------------------------------------- one card
GameObject* BuildCard(engine::Transform* parent) {
  auto* go = GameObject::Create("UISkin", parent);
  W::Rect(go, {0.5f, 1}, {0.5f, 1}, {0, 0}, kCardSize);
  Theme::Panel(go, PanelKind::Card)->SetRaycastTarget(false);
  const Surface onCard = Theme::PanelStyleFor(PanelKind::Card).surface;
  auto* card = go->AddComponent<UISkin>();
  // Above the name, clear of it: a skin's scarf or hat reaches the picture's edges.
  card->skinImage = W::Picture("SkinImage", go->transform(), nullptr, {0.5f, 1}, {0, -118}, {196, 196});

  // The other character's small head, in the corner, when that one wears the skin.
  card->mirelHead = W::Picture("MirelHead", go->transform(), Theme::SpriteFor("icon/npc-mirel"), {0, 1}, {50, -50}, {80, 80})
                        ->gameObject();
  card->zaphelHead = W::Picture("ZaphelHead", go->transform(), Theme::SpriteFor("icon/npc-zaphel"), {0, 1}, {50, -50},
                                {80, 80})
                         ->gameObject();

  // The worn, bought and for-sale states share one anchor, position and size at the foot of the
  // card, so two active at once would overlap: showing one means hiding the one before.
  auto* dressed = W::Child("DressedState", go->transform(), {0.5f, 0}, {0, 75}, {260, 104});
  W::PanelAt("WornPill", dressed->transform(), PanelKind::Pill, kMiddle, {0, 0}, {250, 96});
  W::Picture("Tick", dressed->transform(), Theme::SpriteFor("icon/button-tick"), kMiddle, {-80, 0}, {70, 70});
  W::Label("Worn", dressed->transform(), Tr("SKIN_WORN"), TextRole::ButtonLabel,
           Theme::PanelStyleFor(PanelKind::Pill).surface, kMiddle, {30, 0}, {160, 90});
  card->dressedState = dressed;

  auto* bought = W::Child("BoughtState", go->transform(), {0.5f, 0}, {0, 75}, {260, 104});
  engine::Button* putOn = Button("PutOnButton", bought->transform(), ButtonKind::Secondary, "icon/button-skins",
                                 Tr("SKIN_PUT_ON"), kMiddle, {0, 0}, {260, 104});
  W::OnClick(putOn, card, &UISkin::OnPutOnClicked);
  card->boughtState = bought;

  auto* toBuy = W::Child("ToBuyState", go->transform(), {0.5f, 0}, {0, 75}, {260, 104});
  // The price button comes from other builders, so its template is looked up first. Without it the
  // card is still built and shopItemButton is not set here; a price object with no Button on its
  // root is kept but gets no click handler.
  if (engine::Engine::Current().templates.Has(kPriceButton)) {
    GameObject* price = engine::Instantiate(kPriceButton, toBuy->transform());
    if (auto* button = price ? price->GetComponent<engine::Button>() : nullptr) W::OnClick(button, card, &UISkin::OnBuyClicked);
    card->shopItemButton = price;
  }
  card->toBuyState = toBuy;

  card->skinName = W::Label("Name", go->transform(), "", TextRole::Body, onCard, {0.5f, 0}, {0, 170}, {270, 60});
  dressed->SetActive(false);
  bought->SetActive(false);
  toBuy->SetActive(false);
  card->mirelHead->SetActive(false);
  card->zaphelHead->SetActive(false);
  // All three states start hidden, yet currentState already points at one of them, so it is not
  // null before a first state is chosen.
  card->currentState = dressed;
  return go;
}

// ---------------------------------------------------------------- the dresser popup
UIDresserPopup* BuildDresserPopup(engine::Transform* parent) {
  auto* root = GameObject::Create("UIDresserPopup", parent);
  W::Rect(root, {0, 0}, {1, 1});
  W::Shade(root->transform());
  auto* window = W::Child("Window", root->transform(), kMiddle, {0, 0}, {820, 720});
  Theme::Panel(window, PanelKind::Window);
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  auto* popup = root->AddComponent<UIDresserPopup>();
  // Both texts fill the same place and both are left active here, so one has to be hidden before
  // the popup is shown, or they would print over each other.
  popup->zaphelText = W::Label("ZaphelText", window->transform(), Tr("SKIN_WORN_BY_ZAPHEL"), TextRole::Body, onPanel,
                               {0.5f, 1}, {0, -220}, {720, 300})
                          ->gameObject();
  popup->mirelText = W::Label("MirelText", window->transform(), Tr("SKIN_WORN_BY_MIREL"), TextRole::Body, onPanel,
                              {0.5f, 1}, {0, -220}, {720, 300})
                         ->gameObject();
  engine::Button* yes = Button("PutOnButton", window->transform(), ButtonKind::Primary, "icon/button-tick",
                               Tr("SKIN_PUT_ON"), {0.5f, 0}, {140, 130}, {360, 150});
  W::OnClick(yes, popup, &UIDresserPopup::OnPutOnClicked);
  engine::Button* no = Button("CancelButton", window->transform(), ButtonKind::Danger, "icon/button-close", "",
                              {0.5f, 0}, {-200, 130}, {200, 150});
  // The handler outlives this function, so it captures a Ref and tests it on each click.
  // Cancelling hides the popup and does not destroy it.
  engine::Ref<GameObject> self = root;
  no->onClick.Add([self] {
    if (self) self->SetActive(false);
  });
  root->SetActive(false);
  return popup;
}

// ---------------------------------------------------------------- the window
GameObject* BuildWindow(engine::Transform* parent) {
  auto* root = GameObject::Create("UI_SkinsPanel", parent);
  GameObject* window = W::ModalWindow(root, {1000, 1700}, 50, {0, -40})->gameObject();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  auto* panel = root->AddComponent<UI_SkinsPanel>();
  panel->nPCSkinsContainer = SkinLook::RegularSkins();
  panel->bonusSkinsContainer = SkinLook::BonusSkins();

  W::Label("Title", window->transform(), Tr("SKINS"), TextRole::Title, onPanel, {0.5f, 1}, {0, -100}, {600, 140});
  engine::Button* close =
      Button("CloseButton", window->transform(), ButtonKind::Danger, "icon/button-close", "", {1, 1}, {-90, -90}, {120, 120});
  engine::Ref<GameObject> self = root;
  close->onClick.Add([self] {
    if (self) self->SetActive(false);
  });
  panel->closeButton = close;

  // The preview: the character on display in the skin it wears.
  auto* stage = W::PanelAt("Stage", window->transform(), PanelKind::Card, {0.5f, 1}, {0, -420}, {900, 420});
  (void)stage;
  // Centred on the same point as the stage and created after it, so that as a later sibling it is
  // drawn over the panel.
  auto* preview = W::Child("Preview", window->transform(), {0.5f, 1}, {0, -420}, {380, 380});
  panel->skinRectTransform = preview->GetComponent<engine::RectTransform>();
  panel->skeletonAnimation = preview->AddComponent<engine::SkeletonAnimation>();
  panel->skinPreviewImage = W::Picture("SkinPicture", preview->transform(), nullptr, kMiddle, {0, 0}, {360, 360});
  engine::Button* change = Button("CharacterChangeButton", window->transform(), ButtonKind::Secondary, "icon/button-refresh",
                                  "", {0.5f, 1}, {340, -420}, {150, 150});
  W::OnClick(change, panel, &UI_SkinsPanel::OnCharacterBtnClicked);
  panel->characterChangeButton = change;

  // The cards, three to a row, under the preview.
  auto* viewport = GameObject::Create("Viewport", window->transform());
  // Stretched anchors turn the offsets into insets from the window: 30 at each side, 40 below and
  // 660 above, which clears the stage ending at 420 + 210 = 630. A window 1700 high leaves 1000,
  // enough for two full rows (420 + 20 + 420 = 860) and the top of a third.
  auto* viewportRect = W::Rect(viewport, {0, 0}, {1, 1});
  viewportRect->SetOffsetMin({30, 40});
  viewportRect->SetOffsetMax({-30, -660});
  // Cuts off cards that scroll past the viewport's edges; without it they would run over the
  // preview.
  viewport->AddComponent<engine::Mask>();
  auto* content = GameObject::Create("Content", viewport->transform());
  // Hung from the viewport's top edge with its pivot at the top, so a change of height moves only
  // the lower edge and the first row stays in place.
  auto* contentRect = W::Rect(content, {0, 1}, {1, 1}, {0, 0}, {0, 900});
  contentRect->SetPivot({0.5f, 1});
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kCardSize;
  grid->spacing = {20, 20};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->SetViewport(viewportRect);
  scroll->SetContent(contentRect);
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  panel->scrollRect = scroll;

  // Panel and generator point at each other, so both components must exist before the links are
  // set. The card is given by template key, not as an object, so that key must be registered
  // before cards are made.
  auto* generator = root->AddComponent<UISkinsGenerator>();
  generator->uiSkinTemplate = kSkinCard;
  generator->uiSkinsPanel = panel;
  generator->contentTransform = content->transform();
  panel->_UISkinsGenerator = generator;

  auto* particles = W::Child("BuySkinParticle", root->transform(), kMiddle, {0, 0}, {10, 10});
  panel->buySkinParticle = particles->AddComponent<engine::ParticleSystem>();
  // Built last under the root, so the popup and its shade come above the window and the particles.
  panel->uiDresserPopup = BuildDresserPopup(root->transform());
  return root;
}

}  // namespace

// Has to run before these keys are instantiated. It hands over the builder functions themselves,
// not finished objects.
void RegisterSkinTemplates(engine::Engine& eng) {
  eng.templates.Register(kSkinsWindow, BuildWindow);
  eng.templates.Register(kSkinCard, BuildCard);
}

}  // namespace Skins::Builders
