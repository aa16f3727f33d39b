// The game in its window left alone on the merge screen, as a player's laptop feels it: started
// from its first scene on a virtual display (Xvfb) with network time from a local NTP server and
// the tutorials off, played on the real clock until the merge screen is up and still, then left
// for kRestSeconds; and the same with an item of the board selected, whose frame pulses, for
// what frames that do change cost. Counters: "presents_per_s" (frames the window presented),
// "frames_per_s" (frames the game ran, presented or not), "cores" (CPU seconds of the whole
// process, the renderer's own threads included, per second), "rss_MiB" (resident memory at the
// end) and "peak_MiB" (the most it ever held). Run one case per process, with
// --benchmark_filter: a case run after another keeps what the first left mapped (OpenGL's
// driver stays loaded), so its memory would be the first one's. Arg software:0 draws with the
// accelerated renderer SDL picks (OpenGL, which Xvfb emulates on the CPU), software:1 with
// SDL's own software renderer, which "render.driver" auto picks where there is no GPU.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "app/HeadlessRunner.h"
#include <SDL.h>

#include "board/BoardLinks.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/tiles/WorldTileManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Screen.h"
#include "core/scenes/LoadingController.h"
#include "engine/core/Engine.h"
#include "progression/GameManager.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/TestPeers.h"

namespace {

constexpr double kRestSeconds = 20;

double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double StatusMiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key + ":", 0) == 0) return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024.0;
  return 0;
}

bool OnTheMergeScreen() {
  auto* manager = GamePlay::GameManager::Instance.get();
  auto* loading = Game::LoadingController::Instance();
  return manager && manager->Initialized() && loading && !loading->IsShowing() && BoardLinks::Current().worldGrid();
}

// A click of the mouse at a screen point (origin bottom-left), as a player gives it.
void Click(engine::Vec2 at) {
  for (Uint32 type : {static_cast<Uint32>(SDL_MOUSEBUTTONDOWN), static_cast<Uint32>(SDL_MOUSEBUTTONUP)}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = engine::Screen::height() - static_cast<int>(at.y);  // SDL counts from the top
    SDL_PushEvent(&e);
  }
}

// Opens the game in a window on a new data folder with the renderer the case names (range 0:
// the accelerated one, 1: SDL's software renderer), waits for the merge screen and lets what the
// start set moving come to rest for `settleSeconds`, then runs `measure`. False when the case is
// skipped (the reason is the state's error).
bool OnTheMergeScreenInAWindow(benchmark::State& state, double settleSeconds,
                               const std::function<bool(engine::Engine&, app::DesktopGame&)>& measure) {
  std::string why;
  if (!testsupport::VirtualDisplay::Ensure(why)) {
    state.SkipWithError(why.c_str());
    return false;
  }
  if (state.range(0) == 0) {
    ::unsetenv("SDL_RENDER_DRIVER");
    ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  } else {
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  testpeers::LocalNtpServer ntp;
  if (!testpeers::LocalNtpServer::Available() || !ntp.Start(why)) {
    state.SkipWithError(("no local time server: " + why).c_str());
    return false;
  }
  testpeers::TempDir data;
  engine::Engine eng;
  eng.settings.Set("dataDir", data.path().string());
  eng.settings.Set("time.ntpHost", ntp.hostPort());
  eng.settings.Set("time.worldTimeUrl", "http://127.0.0.1:9/");
  eng.settings.Set("tutorials.show", false);
  eng.settings.Set("logLevel", "error");
  eng.settings.Set("render.driver", state.range(0) == 0 ? "accelerated" : "software");
  app::ConfigureEngine(eng, false);
  app::DesktopGame game(eng);
  app::RegisterGameScenes(eng);
  eng.scenes.LoadScene(0);
  for (int i = 0; i < 60 && !OnTheMergeScreen(); ++i) game.Run(0.5);
  if (!OnTheMergeScreen()) {
    state.SkipWithError("the merge screen did not open");
    return false;
  }
  game.Run(settleSeconds);
  return measure(eng, game);
}

// The window left alone, or (`selected`) with an item of the board selected, whose frame
// pulses for as long as it stays selected: what frames that do change cost.
void RunWindow(benchmark::State& state, bool selected) {
  for (auto _ : state) {
    const bool measured = OnTheMergeScreenInAWindow(state, 5, [&](engine::Engine& eng, app::DesktopGame& game) {
      if (selected) {
        auto* grid = dynamic_cast<Grids::WorldMergingGridController*>(BoardLinks::Current().worldGrid());
        Grids::WorldTileManager* tile = nullptr;
        for (auto* t : grid ? grid->GetAllTiles() : std::vector<Grids::WorldTileManager*>{})
          if (!tile && t->AttachedItem()) tile = t;
        if (!tile) {
          state.SkipWithError("the board has no item to select");
          return false;
        }
        Click(engine::ScriptedInput::ScreenPointOf(*tile->gameObject()));
        game.Run(1);
      }
      const long long presents = game.presents();
      const long long frames = eng.time.frameCount;
      const double cpu = ProcessCpuSeconds();
      const auto start = std::chrono::steady_clock::now();
      game.Run(kRestSeconds);
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.counters["presents_per_s"] = static_cast<double>(game.presents() - presents) / wall;
      state.counters["frames_per_s"] = static_cast<double>(eng.time.frameCount - frames) / wall;
      state.counters["cores"] = (ProcessCpuSeconds() - cpu) / wall;
      state.counters["rss_MiB"] = StatusMiB("VmRSS");
      state.counters["peak_MiB"] = StatusMiB("VmHWM");
      state.counters["vsync"] = game.vsync() ? 1 : 0;
      return true;
    });
    if (!measured) return;
  }
}

// The merge screen repainted in full every frame, as fast as the renderer goes: what a frame
// that changes everywhere costs. Counters: "frames_per_s" and "cores".
void BM_WindowRepaintingEveryFrame(benchmark::State& state) {
  for (auto _ : state) {
    const bool measured = OnTheMergeScreenInAWindow(state, 2, [&](engine::Engine& eng, app::DesktopGame& game) {
      constexpr int kFrames = 300;
      const long long presents = game.presents();
      const double cpu = ProcessCpuSeconds();
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kFrames; ++i) {
        game.RequestRepaint();
        game.PumpEvents();
        eng.Tick(1.0f / 120.0f);
      }
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.counters["frames_per_s"] = static_cast<double>(game.presents() - presents) / wall;
      state.counters["cores"] = (ProcessCpuSeconds() - cpu) / wall;
      state.counters["vsync"] = game.vsync() ? 1 : 0;
      return true;
    });
    if (!measured) return;
  }
}
BENCHMARK(BM_WindowRepaintingEveryFrame)->ArgName("software")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WindowAtRest(benchmark::State& state) { RunWindow(state, false); }
BENCHMARK(BM_WindowAtRest)->ArgName("software")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WindowWithAnItemSelected(benchmark::State& state) { RunWindow(state, true); }
BENCHMARK(BM_WindowWithAnItemSelected)->ArgName("software")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
