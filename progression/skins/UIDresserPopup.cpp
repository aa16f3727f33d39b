/*
 * Keeps the skin and the action passed to Show until the player confirms, then runs the action
 * with that skin and hides the popup.
 */
#include "progression/skins/UIDresserPopup.h"

void UIDresserPopup::Show(const NPCSkins* skin, bool isZaphel, std::function<void(const NPCSkins*)> action) {
  gameObject()->SetActive(true);
  npcSkin = skin;
  onPutOnClicked = std::move(action);
  if (zaphelText) zaphelText->SetActive(!isZaphel);
  if (mirelText) mirelText->SetActive(isZaphel);
}

void UIDresserPopup::OnPutOnClicked() {
  auto action = onPutOnClicked;
  if (action) action(npcSkin);
  gameObject()->SetActive(false);
}
