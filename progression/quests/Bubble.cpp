/*
 * Drives a speech bubble's slots, animator and give button together. Start joins the slots' tick
 * events to the bubble's own event, so the slots have to be filled in before it runs. The give
 * button is switched with the bubble's visibility and scaled separately; the animator's "show"
 * flag decides whether a growing button may appear.
 */
#include "progression/quests/Bubble.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quests {

void Bubble::Awake() {
  if (!_CanvasGroup) _CanvasGroup = GetComponent<engine::CanvasGroup>();
}

void Bubble::Start() {
  // The builder wires the slots after creation, so they are joined here.
  for (auto& slot : _WhimSpeechBubbleItems)
    if (slot) slot->OnTikActivated.Add(this, &Bubble::PartTaskCompleted);
  subscribed_ = true;
}

void Bubble::OnDestroy() {
  // A bubble destroyed before Start ran has no handlers to remove.
  if (!subscribed_) return;
  for (auto& slot : _WhimSpeechBubbleItems)
    if (slot) slot->OnTikActivated.Remove(this, &Bubble::PartTaskCompleted);
}

void Bubble::SetVisibile(bool value, bool start, bool delayed) {
  if (start) {
    for (auto& slot : _WhimSpeechBubbleItems)
      if (slot) slot->ShowHide(value, true, false);
    return;
  }
  if (_Animator) _Animator->SetBool("show", value);
  for (auto& slot : _WhimSpeechBubbleItems)
    if (slot) slot->ShowHide(value, !value, value && delayed);
  if (_GiveButton) _GiveButton->gameObject()->SetActive(value);
}

void Bubble::OnShouldTurnGiveButton(bool value, bool immediately) {
  // The earlier tween is stopped first, so a grow and a shrink do not work against each other on
  // the same button.
  _GiveButtonScallingTweener.Kill();
  if (!_GiveButton) return;
  engine::Button* button = _GiveButton.get();
  if (!value) button->SetInteractable(false);
  // A button shrunk to nothing leaves the scene, so nothing unseen lingers to be tapped or drawn.
  if (value && _Animator && _Animator->GetBool("show")) button->gameObject()->SetActive(true);
  engine::Ref<engine::Button> ref(button);
  _GiveButtonScallingTweener =
      engine::tween::DOScale(*button->transform(), value ? 1.0f : 0.0f, immediately ? 0.0f : kGiveButtonTweenSeconds);
  _GiveButtonScallingTweener.OnComplete([ref, value] {
    if (!ref) return;
    if (value)
      ref->SetInteractable(true);
    else
      ref->gameObject()->SetActive(false);
  });
  if (!value && immediately) button->gameObject()->SetActive(false);
}

void Bubble::SetupItems(const std::vector<std::shared_ptr<WhimProgression>>& whims) {
  // The count must match the layout exactly; with a different number of whims the slots keep what
  // they had.
  if (_Type == BubbleType::DOUBLE && whims.size() == 2 && _WhimSpeechBubbleItems.size() >= 2) {
    if (_WhimSpeechBubbleItems[0]) _WhimSpeechBubbleItems[0]->Setup(whims[0]);
    if (_WhimSpeechBubbleItems[1]) _WhimSpeechBubbleItems[1]->Setup(whims[1]);
  } else if (_Type == BubbleType::SINGLE && whims.size() == 1 && !_WhimSpeechBubbleItems.empty()) {
    if (_WhimSpeechBubbleItems[0]) _WhimSpeechBubbleItems[0]->Setup(whims[0]);
  }
}

}  // namespace Quests
