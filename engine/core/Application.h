#pragma once
// Application settings and state of the current engine.
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

struct ApplicationState {
  int targetFrameRate = -1;
  int vSyncCount = 1;
  int sleepTimeout = -2;  // -1 never sleep, -2 system setting
  bool multiTouchEnabled = true;
  std::string version = "0.1.0";
  std::string systemLanguage = "English";
  std::string persistentDataPath = ".";
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool isPlaying = true;
  bool isFocused = true;
  bool isPaused = false;
  bool quitRequested = false;
  bool isQuitting = false;  // quit notices delivered
  bool hasQuit = false;     // the runner should stop
  // What the process returns once the runner stops; set by QuitWithError.
  int exitCode = 0;
};

// The exit code of a run stopped over something the user can put right: the command line, the
// settings, the save key, the content folder or the data folder.
inline constexpr int kExitBadConfiguration = 2;

namespace Application {
ApplicationState& State();
void Quit();
// Quits and makes the process end with `exitCode`; the first error's code is kept.
void QuitWithError(int exitCode = kExitBadConfiguration);
bool isQuitting();
}  // namespace Application

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

}  // namespace engine
