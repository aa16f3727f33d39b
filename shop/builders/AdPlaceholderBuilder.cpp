#include "shop/builders/AdPlaceholderBuilder.h"

#include "core/localization/Localization.h"
#include "core/scenes/builders/StartupScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shop/ads/AdPlaceholder.h"
#include "shop/builders/ShopWidgets.h"

namespace Shop::Builders {

void PresentAdPlaceholder(Ads::AdKind kind, std::function<void(bool finished)> done) {
  auto* root = engine::GameObject::Create("AdPlaceholder");
  // A scene change must not take the ad away while its caller still waits for `done`.
  engine::Object::DontDestroyOnLoad(root);
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(1000);  // above every screen of the game
  Game::SceneBuilders::AddPhoneCanvasScaler(root);
  Widgets::Shade("Backdrop", root->transform(), Theme::Colors::WindowClear);

  auto* placeholder = root->AddComponent<Ads::AdPlaceholder>();
  // Without the setting a rewarded ad gets 5 seconds and the other kind 3; a set value replaces
  // both.
  placeholder->secondsLeft = static_cast<float>(
      engine::Engine::Current().settings.GetNumber("ads.standIn.showSeconds", kind == Ads::AdKind::Rewarded ? 5.0 : 3.0));
  placeholder->done = std::move(done);
  auto* card = Widgets::Panel("Card", root->transform(), Look::kWindow, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 620});
  Widgets::Label("Title", card->transform(), Localization::GetTranslation(kind == Ads::AdKind::Rewarded ? "AD_REWARDED" : "AD_INTERSTITIAL"),
                 Theme::TextRole::Heading, Theme::Surface::Light, {0.5f, 0.72f}, {0, 0}, {800, 140});
  placeholder->countdownText = Widgets::Label("Countdown", card->transform(), "", Theme::TextRole::Heading,
                                              Theme::Surface::Light, {0.5f, 0.35f}, {0, 0}, {800, 120});
  // The click tests this Ref first, so a click after the component is gone does nothing.
  engine::Ref<Ads::AdPlaceholder> target = placeholder;
  auto* close = Widgets::ThemedButton("CloseButton", root->transform(), Look::kClose, Look::kCloseIcon, "", {1, 1},
                                      {-110, -110}, {150, 150}, Look::kButtonIconFill);
  close->onClick.Add([target] {
    if (target) target->Close();
  });
}

}  // namespace Shop::Builders
