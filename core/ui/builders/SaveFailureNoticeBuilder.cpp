/*
 * Puts together an overlay canvas with the notice component on its root and, below it, a banner
 * holding a text. The notice is given the banner and the text at the end, and the caller gets the
 * canvas object.
 */
#include "core/ui/builders/SaveFailureNoticeBuilder.h"

#include "core/scenes/builders/StartupScenes.h"
#include "core/ui/SaveFailureNotice.h"
#include "core/ui/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::SceneBuilders {

engine::GameObject* BuildSaveFailureNotice() {
  auto* canvasObject = engine::GameObject::Create("SaveFailureCanvas");
  canvasObject->AddComponent<engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(110);  // above the loading screen
  AddPhoneCanvasScaler(canvasObject);
  auto* notice = canvasObject->AddComponent<SaveFailureNotice>();

  // A strip across the top of the screen that leaves the game under it playable.
  auto* banner = engine::GameObject::Create("SaveFailureBanner", canvasObject->transform());
  auto* rect = banner->AddComponent<engine::RectTransform>();
  // Both anchors lie on the parent's top edge and the pivot on the strip's own, so a size delta of
  // (0, 128) means full width and 128 units hanging down.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, 128});  // two lines of text
  auto* background = banner->AddComponent<engine::Image>();
  background->SetColor(Theme::Colors::Warning);
  background->SetRaycastTarget(false);

  auto* label = engine::GameObject::Create("Text", banner->transform());
  auto* labelRect = label->AddComponent<engine::RectTransform>();
  labelRect->SetAnchorMin({0, 0});
  labelRect->SetAnchorMax({1, 1});
  // Stretched anchors turn the offsets into margins: 24 units at the left and right, none above or
  // below.
  labelRect->SetOffsetMin({24, 0});
  labelRect->SetOffsetMax({-24, 0});
  auto* text = label->AddComponent<engine::Text>();
  Theme::StyleText(text, Theme::TextRole::Body, Theme::Surface::Picture);
  text->SetFontSize(Theme::Sizes::Small + 2);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);

  // Only the banner goes inactive; the canvas object that carries the notice is left as it is.
  banner->SetActive(false);
  notice->_banner = banner;
  notice->_text = text;
  return canvasObject;
}

}  // namespace Game::SceneBuilders
