/*
 * Waits in a routine until network time is valid, then takes the same path as the try-again
 * button.
 */
#include "screens/popups/UINoConnection.h"

#include "core/time/TimeManager.h"
#include "engine/core/GameObject.h"

namespace UI {

void UINoConnection::Start() {
  ShowEvents.Invoke();
  StartRoutine(WaitForValidTime());
}

engine::Routine UINoConnection::WaitForValidTime() {
  co_await engine::WaitUntil([] { return TimeManager::Instance && TimeManager::Instance->IsValid(); });
  OnTryAgainClicked();
}

void UINoConnection::OnTryAgainClicked() {
  // Guards the button path: a click while time is still invalid leaves the popup open and the
  // routine waiting.
  if (!TimeManager::Instance || !TimeManager::Instance->IsValid()) return;
  gameObject()->SetActive(false);
  HideEvents.Invoke();
}

void UINoConnection::Hide() { HideEvents.Invoke(); }

void UINoConnection::Close() { engine::Object::Destroy(gameObject()); }

}  // namespace UI
