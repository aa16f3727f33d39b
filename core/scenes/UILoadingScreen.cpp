/*
 * Loads the named scene in a single routine that redraws the bar each frame, waits for the clock's
 * first time request, then fades and switches itself off.
 */
#include "core/scenes/UILoadingScreen.h"

#include "core/time/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"

namespace UI {

// The load replaces the open scene, so without this the screen and its running routine would go
// with the old one.
void UILoadingScreen::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void UILoadingScreen::Start() { StartRoutine(LoadRoutine()); }

engine::Routine UILoadingScreen::LoadRoutine() {
  auto op = engine::Engine::Current().scenes.LoadSceneAsync(sceneToLoadName.scenePath, engine::LoadSceneMode::Single);
  float lastProgress = 0;
  while (lastProgress < 1.0f) {
    co_await engine::NextFrame();
    lastProgress = op->progress();
    if (auto* image = fill.get()) image->SetFillAmount(lastProgress);
    // The cast drops the fraction, so 0.456 shows as 45% and 100% appears only when the load is
    // complete.
    if (auto* label = text.get()) label->SetText(engine::Format("{0}%", static_cast<int>(lastProgress * 100)));
  }
  co_await engine::WaitUntil([] { return TimeManager::Instance && TimeManager::Instance->firstTimeRequested(); });
  co_await engine::WaitForSeconds(hideDelay);
  if (auto* group = canvasGroup.get()) engine::tween::DOFade(*group, 0.0f, fadeTime);
  co_await engine::WaitForSeconds(fadeTime);
  gameObject()->SetActive(false);
}

}  // namespace UI
