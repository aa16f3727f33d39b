#include "screens/daily/builders/DailyButtonsBuilder.h"

#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/daily/DailyQuestButtonSpriteSwapper.h"
#include "screens/daily/UIDailyButtonOnMeringGrid.h"
#include "screens/ui/TweenAnimation.h"

namespace Quests::Builders {

namespace {

using engine::Vec2;
namespace W = Theme::Widgets;

// Beside the grid's top left corner, in the margin the grid leaves free (as fractions of the
// merge screen, as its other parts are placed).
constexpr Vec2 kPopUpAnchor{0.088f, 0.677f};
constexpr Vec2 kPopUpSize{150, 150};

// A red mark with "!" in the button's top right corner.
engine::GameObject* AlertMark(engine::Transform* button) {
  engine::GameObject* mark = W::Child("Alert", button, {1, 1}, {-22, -22}, {58, 58});
  engine::Image* badge = mark->AddComponent<engine::Image>();
  badge->SetSprite(Theme::SpriteFor(Theme::Sprites::Badge));
  badge->SetColor(Theme::Colors::Warning);
  badge->SetRaycastTarget(false);
  W::Label("Mark", mark->transform(), "!", Theme::TextRole::Small, Theme::Surface::Picture, {0.5f, 0.5f}, {0, 0}, {58, 58});
  mark->SetActive(false);
  return mark;
}

}  // namespace

void DecorateCalendarButton(engine::Button* button) {
  if (!button) return;
  auto* swapper = button->gameObject()->AddComponent<DailyQuestButtonSpriteSwapper>();
  // The day done in full shows as a flat, quiet face.
  const engine::SpritePtr normal = Theme::SpriteFor(Theme::ButtonStyleFor(Theme::ButtonKind::Feature).sprite);
  const engine::SpritePtr done = Theme::SpriteFor(Theme::Sprites::Card);
  swapper->_normal = swapper->_normalPressed = swapper->_normalDisabled = normal;
  swapper->_claimed = swapper->_claimedPressed = swapper->_claimedDisabled = done;
  swapper->_alertIcon = AlertMark(button->transform());
  // The flags may already be set: the button comes after the quests' first refresh.
  swapper->OnDailyUIRefresh();
}

void BuildDailyButtonOnGrid(MergingController*, engine::Transform* parent) {
  if (!parent) return;
  engine::GameObject* root = engine::GameObject::Create("DailyButtonOnGrid", parent);
  W::Rect(root, {0, 0}, {1, 1});
  auto* popUp = root->AddComponent<UIDailyButtonOnMeringGrid>();

  engine::GameObject* holder = W::Child("ButtonHolder", root->transform(), kPopUpAnchor, {0, 0}, kPopUpSize);
  engine::Button* button = W::ThemedButton("DailyButton", holder->transform(), Theme::ButtonKind::Feature,
                                           "icon/button-daily", "", {0.5f, 0.5f}, {0, 0}, kPopUpSize, {0.66f, 0.5f});
  W::OnClick(button, popUp, &UIDailyButtonOnMeringGrid::OpenDailyQuestsPanel);
  AlertMark(button->transform())->SetActive(true);

  engine::Ref<engine::Transform> target = holder->transform();
  auto* in = holder->AddComponent<::UI::TweenAnimation>();
  in->create = [target] {
    target->SetLocalScale({0, 0, 1});
    return engine::tween::DOScale(*target, 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
  };
  auto* out = holder->AddComponent<::UI::TweenAnimation>();
  out->create = [target] { return engine::tween::DOScale(*target, 0.0f, 0.25f).SetEase(engine::Ease::InBack); };
  popUp->_inTween = in;
  popUp->_outTween = out;
  // Set last: its creation step hides the holder.
  popUp->_buttonHolder = holder;
  holder->SetActive(false);
}

}  // namespace Quests::Builders
