// The merge board as a player feels it, started through the real scenes: one frame of the sample
// world's 7 x 9 grid, and a whole drag-and-merge (press, drag across the grid, release, the merge
// and its grid write), next to a frame of the engine with nothing in it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "app/GameScenes.h"
#include "board/BoardLinks.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/tiles/WorldTileManager.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "core/time/ITimeSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 120.0f;
constexpr std::int64_t kStartTicks = 639159120000000000LL;  // 2026-06-01 12:00:00 UTC

class InstantTimeSource : public engine::Component, public Studio::Time::ITimeSource {
 public:
  void RequestTime(std::function<void(engine::DateTime)> onSuccess, std::function<void()>) override {
    onSuccess(engine::DateTime::UtcNow());
  }
  void CancelRequest() override {}
};

struct Board {
  engine::Engine eng;
  std::shared_ptr<engine::FakeDeviceClock> device = std::make_shared<engine::FakeDeviceClock>(kStartTicks);
  std::shared_ptr<engine::FakeMonotonicClock> mono = std::make_shared<engine::FakeMonotonicClock>();
  fs::path dir;
  Grids::WorldMergingGridController* grid = nullptr;

  Board() {
    eng.log.SetMinLevel(engine::LogLevel::Error);
    eng.SetDeviceClock(device);
    eng.SetMonotonicClock(mono);
    std::random_device rd;
    dir = fs::temp_directory_path() / ("lanternfield-bench-" + std::to_string(rd()));
    fs::create_directories(dir);
    eng.app.persistentDataPath = dir.string();
    app::RegisterGameScenes(eng, [] {
      auto* go = engine::GameObject::Create("InstantTimeSource");
      go->AddComponent<InstantTimeSource>();
      return std::vector<engine::GameObject*>{go};
    });
    eng.scenes.LoadScene(0);
    for (int i = 0; i < 3000 && !Ready(); ++i) Step();
    grid = dynamic_cast<Grids::WorldMergingGridController*>(BoardLinks::Current().worldGrid());
    for (int i = 0; i < 60; ++i) Step();
  }
  ~Board() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  bool Ready() {
    auto* gm = GamePlay::GameManager::Instance.get();
    return gm && gm->Initialized() && BoardLinks::Current().worldGrid();
  }
  void Step() {
    mono->Advance(kFrame);
    device->AdvanceSeconds(kFrame);
    eng.Tick(kFrame);
  }
};

void BM_SampleBoardFrame(benchmark::State& state) {
  Board board;
  if (!board.grid) {
    state.SkipWithError("the merge screen did not open");
    return;
  }
  for (auto _ : state) board.Step();
}
BENCHMARK(BM_SampleBoardFrame)->Unit(benchmark::kMicrosecond);

// Each round starts a fresh game (not timed) and times the drag of one item onto its equal, the
// merge and the frames until the result has settled and the grid is written.
void BM_DragAndMerge(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto board = std::make_unique<Board>();
    Grids::WorldTileManager *from = nullptr, *to = nullptr;
    if (board->grid) {
      for (auto* a : board->grid->GetAllTiles())
        for (auto* b : board->grid->GetAllTiles())
          if (!from && a != b && a->AttachedItem() && b->AttachedItem() &&
              a->AttachedItem()->Item() == b->AttachedItem()->Item() && !a->AttachedItem()->Item()->IsMaxMerge() &&
              a->TileState() == Grids::WorldGridTileState::ITEM && b->TileState() == Grids::WorldGridTileState::ITEM) {
            from = a;
            to = b;
          }
    }
    if (!from) {
      state.SkipWithError("the sample board has no two equal items");
      return;
    }
    state.ResumeTiming();
    engine::Input::Scripted().Drag(*from->TileObject(), *to->TileObject(), 8);
    while (!engine::Input::Scripted().Idle()) board->Step();
    for (int i = 0; i < 30; ++i) board->Step();
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DragAndMerge)->Unit(benchmark::kMillisecond)->Iterations(5);

// Floor: one frame of an engine with nothing in it.
void BM_EmptyEngineFrame(benchmark::State& state) {
  engine::Engine eng;
  for (auto _ : state) eng.Tick(kFrame);
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
