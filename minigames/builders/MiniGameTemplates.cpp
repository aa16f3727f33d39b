/*
 * Builds the event popups and hands the home screen's mini-game buttons to their controller. The
 * promotional popups and the balloon information popup share one window, made by BuildEventWindow;
 * each builder then adds its own component and wires the buttons to it. Registration stores only
 * the builders under their keys, so a popup's objects are made when its template is instantiated.
 * RegisterMiniGameTemplates therefore has to run on the current engine before a popup is asked for
 * by key.
 */
#include "minigames/builders/MiniGameTemplates.h"

#include <string>

#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "minigames/balloon/ui/UI_BalloonMiniGameInfoPanel.h"
#include "minigames/ui/UI_MiniGamePromoPopup.h"
#include "screens/ui/ScreenTemplates.h"
#include "minigames/ui/UI_MiniGamesButtonsController.h"
#include "screens/ui/UIController.h"

namespace Game::MiniGame::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr int kSortingOrder = 60;

// What sets one event's popup apart. The title and text are translation keys and the picture is a
// sprite key, all resolved while the window is built, so a popup takes the language in force at
// that moment. The pointers are to string literals, which makes copying the struct cheap and
// leaves nothing to free.
struct PromoLook {
  MiniGameType type;
  const char* title;
  const char* text;
  const char* picture;
  const char* icon;
};

std::string Tr(const char* key) { return Localization::GetTranslation(key); }

engine::Button* Button(const char* name, engine::Transform* parent, ButtonKind kind, const char* icon,
                       const std::string& label, Vec2 anchor, Vec2 position, Vec2 size) {
  return W::ThemedButton(name, parent, kind, icon, label, anchor, position, size, {0.62f, 0.5f});
}

// What both of an event's popups show: its title, picture and words in a modal window, a close
// button and a play button.
struct EventWindow {
  // The root carries the popup's component, while the window under it is the parent for further
  // widgets. Both buttons come back without a click handler; the caller has to wire them.
  GameObject* root;
  engine::Transform* window;
  engine::Button* close;
  engine::Button* play;
};

EventWindow BuildEventWindow(engine::Transform* parent, const char* name, const PromoLook& look) {
  auto* root = GameObject::Create(name, parent);
  engine::Transform* window = W::ModalWindow(root, {920, 1240}, kSortingOrder)->transform();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  W::Label("Title", window, Tr(look.title), TextRole::Heading, onPanel, {0.5f, 1}, {-40, -110}, {660, 140});
  // Anchored to the window's top right corner, so the negative offsets move it inwards. It has an
  // icon and no label.
  engine::Button* close = Button("CloseButton", window, ButtonKind::Danger, "icon/button-close", "", {1, 1},
                                 {-90, -90}, {120, 120});
  W::Picture("Picture", window, Theme::SpriteFor(look.picture), kMiddle, {0, 170}, {780, 520});
  W::Label("Text", window, Tr(look.text), TextRole::Body, onPanel, kMiddle, {0, -230}, {800, 220});
  engine::Button* play = Button("PlayButton", window, ButtonKind::Primary, look.icon, Tr("MINIGAME_PLAY"),
                                {0.5f, 0}, {0, 150}, {420, 170});
  return {root, window, close, play};
}

// The candy event goes under the HALLOWEEN type, which is what the popup is given as its
// miniGameType.
constexpr PromoLook kCandyLook{MiniGameType::HALLOWEEN, "MINIGAME_CANDY_TITLE", "MINIGAME_CANDY_TEXT",
                               "icon/promo-candy", "icon/button-halloween"};
constexpr PromoLook kBalloonLook{MiniGameType::BALLOON, "MINIGAME_BALLOON_TITLE", "MINIGAME_BALLOON_TEXT",
                                 "icon/promo-balloon", "icon/button-balloon"};

// Adds to the shared window an OK button that only closes, beside the play button that starts the
// event's game. The popup component holds both objects, so it can choose which one is visible.
GameObject* BuildPromoPopup(engine::Transform* parent, const PromoLook& look) {
  EventWindow w = BuildEventWindow(parent, "UI_MiniGamePromoPopup", look);
  auto* popup = w.root->AddComponent<UI::UI_MiniGamePromoPopup>();
  popup->miniGameType = look.type;
  W::OnClick(w.close, popup, &UI::UI_MiniGamePromoPopup::Close);
  W::OnClick(w.play, popup, &UI::UI_MiniGamePromoPopup::Play);
  popup->playButton = w.play->gameObject();
  // Same anchor, offset and size as the play button, so the two lie exactly on top of each other
  // and only one should be active at a time.
  engine::Button* ok = Button("OkButton", w.window, ButtonKind::Secondary, "icon/button-tick", Tr("MINIGAME_OK"),
                              {0.5f, 0}, {0, 150}, {420, 170});
  W::OnClick(ok, popup, &UI::UI_MiniGamePromoPopup::Close);
  popup->okButton = ok->gameObject();
  // The popup starts with the play button showing.
  ok->gameObject()->SetActive(false);
  return w.root;
}

// The balloon event's information popup: the promotional popup's look; playing or closing runs
// its hide callbacks, which take the popup away.
GameObject* BuildBalloonInfoPanel(engine::Transform* parent) {
  EventWindow w = BuildEventWindow(parent, "UI_BalloonMiniGameInfoPanel", kBalloonLook);
  auto* panel = w.root->AddComponent<Balloon::UI_BalloonMiniGameInfoPanel>();
  // The raw pointer is held by the panel's own callback list, so the callback doesn't outlive the
  // panel it names. Close and ShowMiniGame both end in HideEvents, which makes this the single way
  // the popup is removed.
  panel->HideEvents.Add([panel] { panel->DestroyMe(); });
  W::OnClick(w.close, panel, &Balloon::UI_BalloonMiniGameInfoPanel::Close);
  W::OnClick(w.play, panel, &Balloon::UI_BalloonMiniGameInfoPanel::ShowMiniGame);
  return w.root;
}

// A key already present keeps its first builder, so registering again changes nothing. The look is
// captured by value and the stored builder doesn't depend on the caller's argument; each
// instantiation builds a new popup from it.
void Register(const char* key, const PromoLook& look) {
  auto& templates = engine::Engine::Current().templates;
  if (templates.Has(key)) return;
  templates.Register(key, [look](engine::Transform* parent) { return BuildPromoPopup(parent, look); });
}

}  // namespace

void RegisterMiniGameTemplates() {
  Register(kCandyPromoPopup, kCandyLook);
  Register(kBalloonPromoPopup, kBalloonLook);
  // This popup has its own component, so it can't go through Register, which builds promotional
  // popups; the same test for an existing key is repeated here.
  auto& templates = engine::Engine::Current().templates;
  if (!templates.Has(::UI::ScreenTemplates::UI_BalloonMiniGameInfoPanel))
    templates.Register(::UI::ScreenTemplates::UI_BalloonMiniGameInfoPanel, BuildBalloonInfoPanel);
}

// Runs after the screen's own buttons are made, since it copies their objects into the controller.
// A button the screen lacks leaves the controller's reference unset.
void BuildMiniGameButtons(::UI::UIController& screens) {
  auto* buttons = screens.gameObject()->AddComponent<UI::UI_MiniGamesButtonsController>();
  if (screens._balloonMiniGameButton) buttons->_buttonBalloonMinigame = screens._balloonMiniGameButton->gameObject();
  if (screens._halloweenMiniGameButton)
    buttons->_buttonHalloweenMinigame = screens._halloweenMiniGameButton->gameObject();
}

}  // namespace Game::MiniGame::Builders
