/*
 * Builds the small popups (no connection, rate us, settings and three hints) and registers each
 * builder under its screen template key. A builder creates the root, lets Popup add the window and
 * canvas group, attaches the controlling component, then adds the contents and connects clicks to
 * its methods. Hiding runs through the HideEvents list: settings and hints fade out and then
 * close, the no-connection popup closes directly, and rate us fades while its own timer destroys
 * it. The canvas group must exist before FadeOut is called, since FadeOut looks it up at that
 * moment.
 */
#include "screens/popups/builders/SmallPopupsBuilder.h"

#include <functional>
#include <string>

#include "core/audio/OnOffSoundsButton.h"
#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/popups/PopupLinks.h"
#include "screens/popups/UIGameVersionFormatter.h"
#include "screens/popups/UIHintPopups.h"
#include "screens/popups/UINoConnection.h"
#include "screens/popups/UIRateUs.h"
#include "screens/popups/UISettings.h"
#include "screens/ui/ScreenTemplates.h"
#include "shop/OnOffNotificationButton.h"

namespace UI::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;
namespace keys = UI::ScreenTemplates;

// Anchor at the middle of the parent's top edge; positions given with it use negative y to go
// down.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr int kSortingOrder = 60;
// The no-connection popup lies over every other popup; only the loading screen is above it.
constexpr int kNoConnectionSortingOrder = 90;
// Shorter than UIRateUs::kCloseSeconds (0.5), so that popup has finished fading when its timer
// destroys it.
constexpr float kFadeSeconds = 0.25f;
constexpr W::IconFill kIconFill{0.62f, 0.5f};

// Looks the text up while the popup is being built, so each new popup gets the translation current
// at that time.
std::string T(const char* key) { return Localization::GetTranslation(key); }

// Adds the canvas group that FadeOut needs, so popups with a fade must get their window from here.
engine::RectTransform* Popup(GameObject* root, Vec2 size, int sortingOrder = kSortingOrder) {
  engine::RectTransform* window = W::ModalWindow(root, size, sortingOrder);
  root->AddComponent<engine::CanvasGroup>();
  return window;
}

engine::Text* Title(engine::Transform* window, const std::string& text, float y, Vec2 box = {620, 120}) {
  return W::Label("Title", window, text, TextRole::Heading, Surface::Light, kTop, {0, y}, box);
}

engine::Text* Body(engine::Transform* window, const std::string& text, float y, Vec2 box) {
  return W::Label("Text", window, text, TextRole::Body, Surface::Light, kTop, {0, y}, box);
}

// Only creates the button in the top right corner. The caller connects the click, because settings
// goes through Hide while rate us calls Close directly.
engine::Button* CloseButton(engine::Transform* window) {
  return W::ThemedButton("CloseButton", window, ButtonKind::Danger, "icon/button-close", "", {1, 1}, {-90, -90},
                         {130, 130}, kIconFill);
}

// A wide button with its label in the middle and its icon at the left, clear of the label.
engine::Button* WideButton(const char* name, engine::Transform* parent, ButtonKind kind, const char* icon,
                           const std::string& label, float y, Vec2 size) {
  // The themed button gets no icon of its own; the icon is added below at the left, where it does
  // not depend on the label's length.
  engine::Button* button = W::ThemedButton(name, parent, kind, "", label, kTop, {0, y}, size, kIconFill);
  // For a height of 150 the icon is 105 wide and spans 24 to 129 from the left; the label area
  // starts at 141, which leaves 12 between them.
  const float side = size.y * 0.7f;
  W::Picture("Icon", button->transform(), Theme::SpriteFor(icon), {0, 0.5f}, {24 + side / 2, 0}, {side, side});
  if (auto* text = button->transform()->Find("Label"))
    if (auto* rect = text->gameObject()->GetComponent<engine::RectTransform>()) rect->SetOffsetMin({side + 36, 8});
  return button;
}

// Fades the popup out; `then` runs once it is gone from view.
std::function<void()> FadeOut(GameObject* root, std::function<void()> then) {
  // Looked up now but held as a Ref, so the returned function can run later and does nothing, not
  // even `then`, if the group is gone.
  engine::Ref<engine::CanvasGroup> group = root->GetComponent<engine::CanvasGroup>();
  return [group, then] {
    if (!group) return;
    // Input goes off before the fade starts, so a second click during the quarter second cannot
    // trigger the buttons again.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    engine::tween::DOFade(*group, 0, kFadeSeconds).OnComplete([then] {
      // `then` may be empty, as it is for the rate-us popup.
      if (then) then();
    });
  };
}

template <class Popup>
std::function<void()> CloseLater(Popup* popup) {
  // The Ref covers the time between hiding and the end of the fade: if the popup was destroyed
  // meanwhile, Close is not called.
  engine::Ref<Popup> ref = popup;
  return [ref] {
    if (ref) ref->Close();
  };
}

// ---------------------------------------------------------------- no connection
GameObject* BuildNoConnection(engine::Transform* parent) {
  auto* root = GameObject::Create("UINoConnection", parent);
  // The higher sorting order matters here, because the connection can be lost while another popup
  // is open.
  engine::RectTransform* window = Popup(root, {900, 900}, kNoConnectionSortingOrder);
  auto* popup = root->AddComponent<UINoConnection>();
  W::Picture("Icon", window->transform(), Theme::SpriteFor("icon/button-offline"), kTop, {0, -200}, {200, 200});
  Title(window->transform(), T("NO_CONNECTION_TITLE"), -390);
  Body(window->transform(), T("NO_INTERNET"), -560, {800, 170});
  engine::Button* retry = WideButton("TryAgainButton", window->transform(), ButtonKind::Primary, "icon/button-refresh",
                                     T("TRY_AGAIN"), -770, {640, 150});
  W::OnClick(retry, popup, &UINoConnection::OnTryAgainClicked);
  // Taken away once hidden: the next loss of connection opens a fresh popup.
  popup->HideEvents.Add(CloseLater(popup));
  return root;
}

// ---------------------------------------------------------------- rate us
GameObject* BuildRateUs(engine::Transform* parent) {
  auto* root = GameObject::Create("UIRateUs", parent);
  engine::RectTransform* window = Popup(root, {900, 980});
  auto* popup = root->AddComponent<UIRateUs>();
  // Replaces the default link with the one from the settings.
  popup->storeLink = PopupLinks::StoreLink();
  popup->animator = root->AddComponent<engine::Animator>();
  Title(window->transform(), T("RATE_US_TITLE"), -140, {560, 170});
  // Five stars, 120 apart and centred: x runs from -240 to 240.
  for (int i = 0; i < 5; ++i)
    W::Picture("Star" + std::to_string(i), window->transform(), Theme::SpriteFor("icon/button-rate"), kTop,
               {-240.0f + 120.0f * static_cast<float>(i), -340}, {110, 110});
  Body(window->transform(), T("RATE_US_TEXT"), -520, {800, 170});
  engine::Button* rate = WideButton("RateButton", window->transform(), ButtonKind::Primary, "icon/button-rate",
                                    T("RATE_US_RATE"), -790, {560, 150});
  W::OnClick(rate, popup, &UIRateUs::GoToRateURL);
  W::OnClick(CloseButton(window->transform()), popup, &UIRateUs::Close);
  // Passes no follow-up on purpose: UIRateUs::Close itself fires HideEvents, so calling Close
  // again after the fade would start the closing over. DestroyAfterOut removes the popup instead.
  popup->HideEvents.Add(FadeOut(root, {}));
  return root;
}

// ---------------------------------------------------------------- settings
// A switch: the button shows "on" (green) or "off"; a click flips it and the look with it.
template <class Switch>
Switch* SwitchButton(engine::Transform* row) {
  // The neutral button is the "off" look; the "on" object lays a green face of the same size over
  // it.
  engine::Button* button =
      W::ThemedButton("Switch", row, ButtonKind::Neutral, "", "", {1, 0.5f}, {-150, 0}, {260, 120}, kIconFill);
  auto* on = W::Child("On", button->transform(), kMiddle, {0, 0}, {260, 120});
  W::Rect(on, {0, 0}, {1, 1});
  auto* face = on->AddComponent<engine::Image>();
  face->SetSprite(Theme::SpriteFor(Theme::Sprites::Button));
  face->SetType(engine::Image::Type::Sliced);
  face->SetColor(Theme::Colors::ButtonPrimary);
  // The face covers the whole button, so it must let clicks through to the button below.
  face->SetRaycastTarget(false);
  W::Label("Label", on->transform(), T("SETTINGS_ON"), TextRole::ButtonLabel, Surface::Picture, kMiddle, {0, 0}, {230, 100});
  auto* off = W::Child("Off", button->transform(), kMiddle, {0, 0}, {260, 120});
  W::Label("Label", off->transform(), T("SETTINGS_OFF"), TextRole::ButtonLabel, Surface::Light, kMiddle, {0, 0}, {230, 100});

  auto* toggle = button->gameObject()->AddComponent<Switch>();
  toggle->onSettings = on;
  toggle->offSettings = off;
  toggle->clickOnOffBtnSettingsSound = AudioType::Wszytkie_przyciski;
  // Held as Refs, so the look handlers stay harmless if the two objects are destroyed before the
  // toggle's events.
  engine::Ref<GameObject> onRef = on, offRef = off;
  auto show = [onRef, offRef](bool isOn) {
    if (onRef) onRef->SetActive(isOn);
    if (offRef) offRef->SetActive(!isOn);
  };
  // Each event is named after the state that was clicked, so the look changes to the opposite: a
  // click on "on" shows "off", and the other way round.
  toggle->OnButtonClicked.Add([show] { show(false); });
  toggle->OffButtonClicked.Add([show] { show(true); });
  W::OnClick(button, toggle, &Switch::OnClick);
  return toggle;
}

// Lays out icon, label and switch on a row 880 wide: the icon spans 15 to 125 and the label 150 to
// 510, while the switch that SwitchButton anchors to the right edge spans 600 to 860. The returned
// row is the parent for that switch.
GameObject* SwitchRow(const char* name, engine::Transform* window, const char* icon, const std::string& label, float y) {
  auto* row = W::Child(name, window, kTop, {0, y}, {880, 140});
  W::Picture("Icon", row->transform(), Theme::SpriteFor(icon), {0, 0.5f}, {70, 0}, {110, 110});
  W::Label("Label", row->transform(), label, TextRole::Body, Surface::Light, {0, 0.5f}, {330, 0}, {360, 110},
           engine::TextAnchor::MiddleLeft);
  return row;
}

GameObject* BuildSettings(engine::Transform* parent) {
  auto* root = GameObject::Create("UISettings", parent);
  engine::RectTransform* window = Popup(root, {960, 1320});
  auto* popup = root->AddComponent<UISettings>();
  // Both links are read from the settings here, so a changed setting takes effect with the next
  // popup built.
  popup->privacyPolicyLink = PopupLinks::PrivacyPolicyLink();
  popup->storeLink = PopupLinks::StoreLink();
  Title(window->transform(), T("SETTINGS_TITLE"), -110);
  W::OnClick(CloseButton(window->transform()), popup, &UISettings::Hide);

  auto* music = SwitchButton<OnOffSoundsButton>(
      SwitchRow("MusicRow", window->transform(), "icon/button-music", T("SETTINGS_MUSIC"), -290)->transform());
  // Music and sounds use the same switch class; soundType is what separates them, so each row must
  // set its own.
  music->soundType = SoundType::Music;
  auto* sounds = SwitchButton<OnOffSoundsButton>(
      SwitchRow("SoundsRow", window->transform(), "icon/button-sound", T("SETTINGS_SOUNDS"), -450)->transform());
  sounds->soundType = SoundType::Sounds;
  SwitchButton<OnOffNotificationButton>(
      SwitchRow("NotificationsRow", window->transform(), "icon/button-notifications", T("SETTINGS_NOTIFICATIONS"), -610)
          ->transform());

  engine::Button* privacy = WideButton("PrivacyPolicyButton", window->transform(), ButtonKind::Secondary,
                                       "icon/button-privacy", T("SETTINGS_PRIVACY"), -800, {820, 130});
  W::OnClick(privacy, popup, &UISettings::OnPrivacyPolicyButtonClick);
  engine::Button* rate = WideButton("RateGameButton", window->transform(), ButtonKind::Feature, "icon/button-rate",
                                    T("SETTINGS_RATE"), -955, {820, 130});
  W::OnClick(rate, popup, &UISettings::OnRateGameButtonClick);
  engine::Button* consent = WideButton("AdsConsentButton", window->transform(), ButtonKind::Neutral,
                                       "icon/button-consent", T("SETTINGS_CONSENT"), -1110, {820, 130});
  W::OnClick(consent, popup, &UISettings::OnAdsConsentButtonClick);

  auto* version = W::Label("Version", window->transform(), "", TextRole::Small, Surface::Light, kTop, {0, -1250}, {400, 60});
  // Has to sit on the label's own object, after the text exists, because its Awake looks for the
  // text there. The label starts empty and is filled in its Start.
  version->gameObject()->AddComponent<UIGameVersionFormatter>();
  // Hide fires this list, the fade runs, and only then does Close destroy the popup.
  popup->HideEvents.Add(FadeOut(root, CloseLater(popup)));
  return root;
}

// ---------------------------------------------------------------- hints
template <class Hint>
GameObject* BuildHint(engine::Transform* parent, const char* name, const char* picture, const char* titleKey,
                      const char* textKey) {
  auto* root = GameObject::Create(name, parent);
  engine::RectTransform* window = Popup(root, {900, 1000});
  auto* popup = root->AddComponent<Hint>();
  W::Picture("Picture", window->transform(), Theme::SpriteFor(picture), kTop, {0, -210}, {240, 240});
  Title(window->transform(), T(titleKey), -410, {760, 110});
  Body(window->transform(), T(textKey), -580, {800, 200});
  engine::Button* ok = WideButton("OkButton", window->transform(), ButtonKind::Primary, "icon/button-tick", T("HINT_OK"),
                                  -850, {480, 150});
  // The cast to the base makes the object match the member function's class; Hide is the same for
  // all three hints.
  W::OnClick(ok, static_cast<UIHintPopup*>(popup), &UIHintPopup::Hide);
  // Closing through the base pointer still reaches an override, since Close is virtual: this is
  // how the bomb hint sets its seen flag after the fade.
  popup->HideEvents.Add(FadeOut(root, CloseLater(static_cast<UIHintPopup*>(popup))));
  return root;
}

void Register(const char* key, std::function<GameObject*(engine::Transform*)> build) {
  auto& templates = engine::Engine::Current().templates;
  // A key already in use keeps its builder, so a second call changes nothing and a template
  // registered earlier under the same key takes precedence.
  if (!templates.Has(key)) templates.Register(key, std::move(build));
}

}  // namespace

void RegisterSmallPopups() {
  Register(keys::UINoConnection, BuildNoConnection);
  Register(keys::UIRateUs, BuildRateUs);
  Register(keys::UISettings, BuildSettings);
  // A template builder receives only the parent, so the lambdas for the hints supply the name,
  // picture and text keys that BuildHint also needs.
  Register(keys::UIBombTutorialPopUp, [](engine::Transform* p) {
    return BuildHint<UIBombTutorialPopUp>(p, "UIBombTutorialPopUp", "icon/bomb-1", "HINT_BOMB_TITLE", "HINT_BOMB_TEXT");
  });
  Register(keys::UIWandTutorialPopup, [](engine::Transform* p) {
    return BuildHint<UIWandTutorialPopup>(p, "UIWandTutorialPopup", "icon/wand-1", "HINT_WAND_TITLE", "HINT_WAND_TEXT");
  });
  Register(keys::UITreasureBagPopup, [](engine::Transform* p) {
    return BuildHint<UITreasureBagPopup>(p, "UITreasureBagPopup", "icon/button-treasure", "HINT_TREASURE_TITLE",
                                         "HINT_TREASURE_TEXT");
  });
}

}  // namespace UI::Builders
