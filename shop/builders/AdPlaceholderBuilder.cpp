#include "shop/builders/AdPlaceholderBuilder.h"

#include "core/scenes/builders/StartupScenes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/ads/AdPlaceholder.h"
#include "shop/builders/ShopWidgets.h"

namespace Shop::Builders {

void PresentAdPlaceholder(Ads::AdKind kind, std::function<void(bool finished)> done) {
  auto* root = engine::GameObject::Create("AdPlaceholder");
  engine::Object::DontDestroyOnLoad(root);
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(1000);  // above every screen of the game
  Game::SceneBuilders::AddPhoneCanvasScaler(root);
  auto* backdrop = Widgets::Panel("Backdrop", root->transform(), {0, 0}, {1, 1}, {}, {}, Look::kBackdrop);
  (void)backdrop;

  auto* placeholder = root->AddComponent<Ads::AdPlaceholder>();
  placeholder->secondsLeft = kind == Ads::AdKind::Rewarded ? 5.0f : 3.0f;
  placeholder->done = std::move(done);
  Widgets::Label("Title", root->transform(), kind == Ads::AdKind::Rewarded ? "Rewarded ad" : "Ad", Look::kTitleSize,
                 Look::kTextLight, {0.5f, 0.6f}, {0, 0}, {900, 120});
  placeholder->countdownText = Widgets::Label("Countdown", root->transform(), "", Look::kSectionTitleSize,
                                              Look::kTextLight, {0.5f, 0.5f}, {0, 0}, {900, 100});
  engine::Ref<Ads::AdPlaceholder> target = placeholder;
  auto* close = Widgets::TextButton("CloseButton", root->transform(), "X", Look::kCloseButton, {1, 1}, {-100, -100},
                                    {140, 140});
  close->onClick.Add([target] {
    if (target) target->Close();
  });
}

}  // namespace Shop::Builders
