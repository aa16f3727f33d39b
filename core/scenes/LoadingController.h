#pragma once
// LoadingController: the loading screen of "LoadingScene". Shows with a fade, moves its bar in
// short tweens, and hides with a fade whose end nobody waits for: IsShowing turns false one
// frame after HideLoading.
#include <string>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class LoadingController : public Singleton<LoadingController> {
 public:
  enum class LoadingType { ProgressBar = 0 };

  engine::Ref<engine::GameObject> _progressBar;
  engine::Ref<engine::GameObject> _loadingScreen;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Image> _progressBarFill;
  // Shown when the game cannot go on (a world asset that never loaded); may be none.
  engine::Ref<engine::Text> _errorText;
  // Shown while the game waits long for network time; may be none.
  engine::Ref<engine::Text> _waitingText;
  float _fadeTime = 0.5f;

  void ShowLoading(LoadingType type);
  void HideLoading();
  void SetProgressBarFill(float fill);
  bool IsShowing() const { return _showing; }
  // Where the bar was last sent (it gets there over a short tween).
  float progressBarTarget() const { return _progressBarTarget; }
  void ShowError(const std::string& message);

  // The locale keys of the screen's texts.
  static constexpr const char* kLoadingFailedKey = "LOADING_FAILED";
  static constexpr const char* kWaitingForTimeKey = "WAITING_FOR_TIME";
  // The error text, in the player's language: the game cannot start.
  void ShowLoadingFailed();
  // The notice, in the player's language, that the game still waits for network time.
  void ShowWaitingForTime(bool show);

 private:
  void ShowPart(LoadingType type);
  engine::Routine ShowRoutine(LoadingType type);
  engine::Routine HideRoutine();
  bool _showing = false;
  float _progressBarTarget = 0;
};

}  // namespace Game
