#include "core/scenes/LoadingController.h"

#include "engine/tween/Tweens.h"

namespace Game {

void LoadingController::ShowLoading(LoadingType type) {
  if (_showing) {
    ShowPart(type);
    return;
  }
  if (auto* group = _canvasGroup.get()) group->SetAlpha(0);
  _showing = true;
  if (auto* screen = _loadingScreen.get()) screen->SetActive(true);
  StartRoutine(ShowRoutine(type));
}

engine::Routine LoadingController::ShowRoutine(LoadingType type) {
  ShowPart(type);
  if (auto* group = _canvasGroup.get()) engine::tween::DOFade(*group, 1.0f, _fadeTime);
  co_await engine::NextFrame();
}

void LoadingController::ShowPart(LoadingType type) {
  if (type != LoadingType::ProgressBar) return;
  if (auto* bar = _progressBar.get()) bar->SetActive(true);
  _progressBarTarget = 0;
  if (auto* fill = _progressBarFill.get()) fill->SetFillAmount(0);
}

void LoadingController::SetProgressBarFill(float fill) {
  _progressBarTarget = fill;
  if (auto* image = _progressBarFill.get()) engine::tween::DOFillAmount(*image, fill, 0.1f);
}

void LoadingController::HideLoading() { StartRoutine(HideRoutine()); }

engine::Routine LoadingController::HideRoutine() {
  if (auto* group = _canvasGroup.get()) engine::tween::DOFade(*group, 0.0f, _fadeTime);
  co_await engine::NextFrame();
  if (auto* bar = _progressBar.get()) bar->SetActive(false);
  if (auto* screen = _loadingScreen.get()) screen->SetActive(false);
  _showing = false;
}

void LoadingController::ShowError(const std::string& message) {
  if (auto* text = _errorText.get()) {
    text->SetText(message);
    text->gameObject()->SetActive(true);
  }
}

}  // namespace Game
