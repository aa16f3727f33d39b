#include "app/HeadlessRunner.h"

#include <signal.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameScenes.h"
#include "core/GameAction.h"
#include "core/GameSettings.h"
#include "core/save/SaveCommits.h"
#include "engine/io/FolderLock.h"
#include "engine/input/InputScript.h"
#include "engine/net/InternetReachability.h"

namespace app {

namespace {
// Clocks that follow game time from a real start, so a headless run of 5 s of game time sees
// 5 s pass on the calendar and the monotonic clock however fast it runs.
class FollowingDeviceClock final : public engine::DeviceClock {
 public:
  FollowingDeviceClock(engine::Engine& e, std::int64_t start) : e_(e), start_(start) {}
  std::int64_t UtcTicks() const override {
    return start_ + static_cast<std::int64_t>(e_.time.unscaledTime * engine::kTicksPerSecond);
  }

 private:
  engine::Engine& e_;
  std::int64_t start_;
};

class FollowingMonotonicClock final : public engine::MonotonicClock {
 public:
  explicit FollowingMonotonicClock(engine::Engine& e) : e_(e), realStart_(real_.Seconds()) {}
  double Seconds() const override { return e_.time.unscaledTime; }
  // The game time gained on the real clock since the start: a network time answer, which
  // follows the real clock, is moved on by it.
  double SecondsAheadOfRealTime() const override { return e_.time.unscaledTime - (real_.Seconds() - realStart_); }

 private:
  engine::Engine& e_;
  engine::SystemMonotonicClock real_;
  double realStart_;
};
}  // namespace

namespace {
// A setting the engine refused: the run stops with the configuration error code, saying which.
[[noreturn]] void Refused(const char* key, const std::exception& e) {
  throw StartupError(std::string("the setting \"") + key + "\" cannot be used (" + e.what() +
                     "); change it in the settings file or with --set " + key + "=...");
}

// SIGTERM and SIGINT ask the game to quit as its window's close button does: between two frames,
// so what it saved reaches the disk before the process ends.
std::atomic<bool> g_quitSignalled{false};
extern "C" void OnQuitSignal(int) { g_quitSignalled.store(true); }
}  // namespace

void InstallQuitSignals() {
  g_quitSignalled.store(false);
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() { return g_quitSignalled.load(); }

void FinishRun(engine::Engine& eng) { SaveCommits::FinishAll(eng); }

void ConfigureEngine(engine::Engine& eng, bool simulatedClocks) {
  auto& s = eng.settings;
  try {
    eng.log.SetMinLevel(engine::ParseLogLevel(s.GetString("logLevel", "info")));
  } catch (const std::exception& e) {
    Refused("logLevel", e);
  }
  GameSettings::AddKnownKeys(s);
  s.WarnAboutUnknownKeys();
  if (s.Has("seed")) eng.random.Seed(static_cast<std::uint64_t>(s.GetNumber("seed")));
  std::string dir = s.GetString("dataDir", "");
  if (dir.empty()) {
    const char* home = std::getenv("HOME");
    dir = (std::filesystem::path(home ? home : ".") / ".local/share/lanternfield").string();
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir))
    throw StartupError("--data-dir '" + dir + "' cannot be used as the data folder (" +
                       (ec ? ec.message() : std::string("it is not a folder")) +
                       "); give a folder the game may create or write, e.g. --data-dir /tmp/lanternfield");
  // One game at a time in a folder: a second one would overwrite the first one's progress.
  std::string holder;
  std::optional<engine::io::FolderLock> lock;
  try {
    lock = engine::io::FolderLock::TryTake(dir, holder);
  } catch (const engine::io::FileError& e) {
    throw StartupError("--data-dir '" + dir + "' cannot be locked for this game (" + e.what() +
                       "); give a folder the game may write, e.g. --data-dir /tmp/lanternfield");
  }
  if (!lock)
    throw StartupError("the data folder '" + dir + "' is in use by another copy of the game" +
                       (holder.empty() ? std::string() : " (process " + holder + ")") +
                       "; close that one first, or start this one with another --data-dir");
  eng.Service<engine::io::HeldFolderLock>().lock = std::move(lock);
  eng.app.persistentDataPath = dir;
  eng.app.systemLanguage = s.GetString("device.language", "English");
  // The game clock trusts network time only while the platform reports a connection.
  try {
    eng.Service<engine::ReachabilityMonitor>();
  } catch (const std::exception& e) {
    Refused("net.reachability", e);
  }
  // The saves' disk work runs beside the frames, never in them.
  SaveCommits::Get().UseWriterThread(true);
  if (simulatedClocks) {
    std::int64_t start = engine::SystemDeviceClock().UtcTicks();
    eng.SetDeviceClock(std::make_shared<FollowingDeviceClock>(eng, start));
    eng.SetMonotonicClock(std::make_shared<FollowingMonotonicClock>(eng));
  }
}

int RunHeadless(engine::Engine& eng) {
  // Whichever executable runs it, a run without a window is headless for every part of the game
  // (the stand-in services then answer instead of drawing their windows).
  eng.settings.Set("headless", true);
  ConfigureEngine(eng, true);
  std::unique_ptr<engine::InputScriptPlayer> script;
  if (eng.settings.Has("input")) {
    try {
      script = std::make_unique<engine::InputScriptPlayer>(eng, engine::ReadInputScript(eng.settings.GetString("input")));
    } catch (const std::invalid_argument& e) {
      throw StartupError(std::string("--input: ") + e.what());
    }
  }
  RegisterGameScenes(eng);
  // Tells a tester or a start-up benchmark watching the log when the game can be played.
  const engine::EventToken ready = GameAction::GameManagerInitialized.Add([&eng] {
    engine::Log::Info("The game room is set up after " + std::to_string(eng.time.frameCount) + " frames");
  });
  InstallQuitSignals();
  eng.scenes.LoadScene(0);
  const float step = 1.0f / 120.0f;
  double seconds = eng.settings.GetNumber("seconds", -1);
  long long frames = seconds < 0 ? -1 : static_cast<long long>(seconds * 120.0 + 0.5);
  for (long long i = 0; (frames < 0 || i < frames) && !eng.app.hasQuit; ++i) {
    if (QuitSignalled() && !eng.app.quitRequested) eng.RequestQuit();
    eng.Tick(step);
  }
  if (!eng.app.hasQuit) {
    eng.RequestQuit();
    eng.Tick(step);
  }
  GameAction::GameManagerInitialized.Remove(ready);
  FinishRun(eng);
  return eng.app.exitCode;
}

}  // namespace app
