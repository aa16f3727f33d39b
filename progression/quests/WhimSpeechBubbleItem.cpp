/*
 * Fills one slot of a speech bubble from the progress of a wanted item and fades it in and out.
 * Setup stores the progress, then chooses icon or name and count or tick; a later tap reads the
 * item from that stored progress. While enabled, the slot also listens to a global event that can
 * switch its tap button on or off.
 */
#include "progression/quests/WhimSpeechBubbleItem.h"

#include "core/GameAction.h"
#include "core/database/DataContainer.h"
#include "core/database/content/Item.h"
#include "core/save/records/QuestProgress.h"
#include "engine/text/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "progression/quests/QuestLinks.h"

namespace Quests {

void WhimSpeechBubbleItem::OnEnable() {
  GameAction::SetInfoClickInteractable.Add(this, &WhimSpeechBubbleItem::SetInfoClickInteractable);
}

void WhimSpeechBubbleItem::OnDisable() {
  GameAction::SetInfoClickInteractable.Remove(this, &WhimSpeechBubbleItem::SetInfoClickInteractable);
}

void WhimSpeechBubbleItem::SetInfoClickInteractable(bool value) {
  // In a slot this button is the tap area that opens the item's information, not the bubble's give
  // button.
  if (_GiveButton) _GiveButton->SetInteractable(value);
}

void WhimSpeechBubbleItem::Setup(const std::shared_ptr<::WhimProgression>& whimProgression) {
  _WhimProgression = whimProgression;
  const ::Item* item = whimProgression ? whimProgression->Item() : nullptr;
  const engine::SpritePtr icon = item ? item->Icon() : nullptr;
  // Null progress or a missing item ends up here too, and then the text is empty.
  if (!icon) {
    if (ItemTextIfNoIcon) {
      ItemTextIfNoIcon->gameObject()->SetActive(true);
      ItemTextIfNoIcon->SetText(item ? item->Name : std::string());
    }
    if (ItemImage) ItemImage->gameObject()->SetActive(false);
  } else {
    if (ItemTextIfNoIcon) ItemTextIfNoIcon->gameObject()->SetActive(false);
    if (ItemImage) {
      ItemImage->gameObject()->SetActive(true);
      if (ItemImage->sprite() != icon) ItemImage->SetSprite(icon);
    }
  }
  const int obtained = whimProgression ? whimProgression->QuantityObtained() : 0;
  const int wanted = whimProgression ? whimProgression->QuantityToObtain() : 0;
  // Equality is enough because ManageReadyToComplete caps the obtained count: 3 found for 2 wanted
  // is stored as 2. The null test matters, since without progress both numbers are 0 and would
  // match.
  if (whimProgression && obtained == wanted) {
    // The old state has to be read before the tick is switched on, so the event fires on the
    // change and not on each refresh. If the count drops, the tick hides and can be announced
    // again later.
    if (_TikIcon && !_TikIcon->activeSelf()) OnTikActivated.Invoke();
    if (_TikIcon) _TikIcon->SetActive(true);
    if (ItemCountText) ItemCountText->gameObject()->SetActive(false);
  } else {
    if (_TikIcon) _TikIcon->SetActive(false);
    if (ItemCountText) {
      ItemCountText->gameObject()->SetActive(true);
      ItemCountText->SetText(engine::Format("{0}/{1}", obtained, wanted));
    }
  }
  _IsSettedUp = true;
}

void WhimSpeechBubbleItem::ShowHide(bool value, bool immediately, bool delayed) {
  if (!_CanvasGroup) return;
  const DataContainer defaults;
  const DataContainer& tuning = _DataContainer ? *_DataContainer : defaults;
  // A fade still running would go on changing the same alpha, so it is stopped before the new one
  // starts.
  engine::tween::Kill(_CanvasGroup.get());
  auto fade = engine::tween::DOFade(*_CanvasGroup, value ? 1.0f : 0.0f,
                                    immediately ? 0.0f : tuning.WhimSpeachItemShowDuration());
  // The delay applies to an immediate change as well, which then happens in one step after the
  // wait.
  if (delayed) fade.SetDelay(tuning.WhimSpeachItemShowDelayDuration());
  // Taps switch at once and do not wait for the fade: a slot fading out already ignores them, and
  // one fading in already takes them.
  _CanvasGroup->SetBlocksRaycasts(value);
  _CanvasGroup->SetInteractable(value);
}

void WhimSpeechBubbleItem::OnClicked() {
  const ::Item* item = _WhimProgression ? _WhimProgression->Item() : nullptr;
  if (item) QuestLinks::Current().showItemInfo(item);
}

}  // namespace Quests
