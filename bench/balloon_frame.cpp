// One frame of the balloon game in play with as many objects falling as its busiest level keeps
// on screen (the fall from the spawn points to the bottom line over the level's spawn interval),
// next to a frame of the engine with nothing in it. Objects that reach the bottom go back to the
// pool and new ones take their place, so the pool and the catch test run as in play.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>

#include "bench/support/BenchEngine.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "minigames/balloon/BalloonMiniGameItemsManager.h"
#include "minigames/balloon/BalloonMiniGameManager.h"
#include "minigames/balloon/BalloonMiniGamePlayer.h"
#include "minigames/balloon/builders/BalloonMiniGameBuilder.h"
#include "screens/ui/ScreenTemplates.h"

namespace {

using namespace Game::MiniGame::Balloon;

double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double EmptyFrameSeconds() {
  engine::Engine eng;
  constexpr int kFrames = 200000;
  const double start = ThreadSeconds();
  for (int i = 0; i < kFrames; ++i) eng.Tick(bench::kFrame);
  return (ThreadSeconds() - start) / kFrames;
}

// The most objects one level keeps on screen at once.
int BusiestLevel(const MiniGameItemsManagerData& data) {
  const float fall = Builders::kSpawnY - Builders::kBottomY;
  float most = 0;
  for (std::size_t i = 0; i < data.timesToNextSpawn.size() && i < data.speeds.size(); ++i)
    if (data.speeds[i] > 0 && data.timesToNextSpawn[i] > 0)
      most = std::max(most, fall / (100 * data.speeds[i]) / data.timesToNextSpawn[i]);
  if (data.endlessModeSpeed > 0 && data.endlessModeTimeToNextSpawn > 0)
    most = std::max(most, fall / (data.endlessModeSpeed / bench::kFrame) / data.endlessModeTimeToNextSpawn);
  return static_cast<int>(std::ceil(most));
}

void BM_BalloonFrame(benchmark::State& state) {
  const double floor = EmptyFrameSeconds();
  bench::BenchEngine b;
  GameData::Instance();
  UserPreferences::Instance()->canSave(true);
  Builders::RegisterBalloonMiniGameTemplates();
  auto* root = engine::Instantiate(::UI::ScreenTemplates::BalloonMiniGameManager, nullptr);
  auto* game = root->GetComponent<BalloonMiniGameManager>();
  auto* items = root->GetComponentInChildren<BalloonMiniGameItemsManager>();
  auto* player = root->GetComponentInChildren<BalloonMiniGamePlayer>();
  if (!game || !items || !player) {
    state.SkipWithError("the balloon game did not open");
    return;
  }
  b.Step();
  game->StartGame();
  items->data.BombChances = {0};
  player->distaceToCatch = 0;  // nothing is caught, so the run never ends
  for (int i = 0; i < 150; ++i) b.Step();
  const int most = BusiestLevel(items->data);
  state.counters["objects_falling"] = most;
  double seconds = 0;
  for (auto _ : state) {
    while (static_cast<int>(items->CurrentItemsOnScreen().size()) < most) items->Spawn();
    const double start = ThreadSeconds();
    b.Step();
    seconds += ThreadSeconds() - start;
  }
  const double frame = seconds / static_cast<double>(state.iterations());
  state.counters["x_empty_frame"] = frame / floor;
  state.counters["pct_of_120Hz"] = 100.0 * frame / (1.0 / 120.0);
}
BENCHMARK(BM_BalloonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
