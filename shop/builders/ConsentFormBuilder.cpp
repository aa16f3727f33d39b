/*
 * Shows the consent form and returns without waiting for the choice. The window's root carries a
 * ConsentFormView that holds the caller's callback; the two buttons call its Decline and Accept,
 * so the answer travels through the view and not straight from a button.
 */
#include "shop/builders/ConsentFormBuilder.h"

#include "core/localization/Localization.h"
#include "engine/core/GameObject.h"
#include "shop/ads/ConsentFormView.h"
#include "shop/builders/ShopWidgets.h"

namespace Shop::Builders {

void PresentConsentForm(std::function<void(bool accepted)> answered) {
  namespace W = Widgets;
  using Theme::Surface;
  using Theme::TextRole;
  auto* root = engine::GameObject::Create("ConsentForm");
  // The form outlives a scene change, which would otherwise remove it before the player answers.
  engine::Object::DontDestroyOnLoad(root);
  // Above every screen of the game, the loading screen too; below the stand-in's own ads.
  engine::RectTransform* window = Theme::Widgets::ModalWindow(root, {940, 1000}, 900);
  auto* view = root->AddComponent<Ads::ConsentFormView>();
  view->answered = std::move(answered);
  // The anchor is the window's top centre and the offsets run down from there: -170 for the icon,
  // -860 for the buttons, in a window 1000 high.
  const engine::Vec2 top{0.5f, 1};
  W::Picture("Icon", window->transform(), Theme::SpriteFor("icon/button-privacy"), top, {0, -170}, {170, 170});
  W::Label("Title", window->transform(), Localization::GetTranslation("CONSENT_TITLE"), TextRole::Heading, Surface::Light,
           top, {0, -330}, {820, 110});
  W::Label("Text", window->transform(), Localization::GetTranslation("CONSENT_TEXT"), TextRole::Body, Surface::Light, top,
           {0, -550}, {820, 300});
  auto* decline = W::ThemedButton("DeclineButton", window->transform(), Theme::ButtonKind::Neutral, "",
                                  Localization::GetTranslation("CONSENT_DECLINE"), top, {-215, -860}, {380, 140},
                                  Look::kButtonIconFill);
  // Offsets of -215 and 215 put the two buttons 430 apart; at 380 wide that leaves 50 between
  // them.
  auto* accept = W::ThemedButton("AcceptButton", window->transform(), Theme::ButtonKind::Primary, "",
                                 Localization::GetTranslation("CONSENT_ACCEPT"), top, {215, -860}, {380, 140},
                                 Look::kButtonIconFill);
  Theme::Widgets::OnClick(decline, view, &Ads::ConsentFormView::Decline);
  Theme::Widgets::OnClick(accept, view, &Ads::ConsentFormView::Accept);
}

}  // namespace Shop::Builders
