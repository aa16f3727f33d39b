#include "progression/GameManager.h"

#include "core/scenes/LoadingController.h"

engine::Routine GameManager::ManageGameSetup() {
  if (Game::LoadingController* loading = Game::LoadingController::Instance()) {
    loading->SetProgressBarFill(1.0f);
    co_await engine::WaitForSeconds(0.1f);
    loading->HideLoading();
    co_await engine::WaitWhile([] {
      Game::LoadingController* l = Game::LoadingController::Instance();
      return l && l->IsShowing();
    });
  }
  setupFinished_ = true;
}
