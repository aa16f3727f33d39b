/*
 * Drives the loading screen with a shown flag and short tweens. ShowLoading switches the screen on
 * and starts the fade, SetProgressBarFill moves the bar, and HideLoading fades and then switches
 * the objects off. Each reference is checked before use, so a screen that lacks a part still runs
 * without it.
 */
#include "core/scenes/LoadingController.h"

#include "core/localization/Localization.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/tween/Tweens.h"

namespace Game {

void LoadingController::ShowLoading(LoadingType type) {
  // A call while the screen is up empties the bar again but does not restart the fade, which would
  // make the screen blink.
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
  // Stored at once, even without a fill image, so the target runs ahead of the drawn bar by the
  // tween's 0.1 seconds.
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

namespace {
// The loading screen may speak before the game manager picks the language; the pick is the
// same (the device's language), made early.
std::string Translated(const char* key) {
  if (!engine::LocalizationSettings::Current().SelectedLocale()) Localization::SetLanguage();
  return Localization::GetTranslation(key);
}
}  // namespace

namespace Game {

void LoadingController::ShowLoadingFailed() {
  // The waiting notice goes first because the two texts share space: their bands overlap from 0.3
  // to 0.36 of the screen's height.
  ShowWaitingForTime(false);
  ShowError(Translated(kLoadingFailedKey));
}

void LoadingController::ShowWaitingForTime(bool show) {
  auto* text = _waitingText.get();
  if (!text) return;
  // Only showing needs the translation; hiding leaves the language unpicked.
  if (show) text->SetText(Translated(kWaitingForTimeKey));
  text->gameObject()->SetActive(show);
}

}  // namespace Game
