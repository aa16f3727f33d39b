#include "board/backpack/BackpackManager.h"

#include "engine/core/GameObject.h"

void BackpackManager::Setup() {
  if (!_backpackMergingGridController) return;
  // Slots and items only set themselves up once they are awake, which a hidden panel's are not:
  // the grid is rebuilt with the content switched on and the panel is left as it was.
  engine::GameObject* box = content ? content->gameObject() : nullptr;
  const bool wasShown = box && box->activeSelf();
  if (box && !wasShown) box->SetActive(true);
  _backpackMergingGridController->OnPlayerSaveLoaded();
  if (box && !wasShown) box->SetActive(false);
}

void BackpackManager::Show(bool show) {
  if (show) {
    if (content) content->gameObject()->SetActive(true);
    ShowEvents.Invoke();
  } else {
    HideEvents.Invoke();
  }
}
