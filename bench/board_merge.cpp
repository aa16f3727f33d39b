// The merge board as a player feels it, started through the real scenes: one frame of the sample
// world's 7 x 9 grid, and a whole drag-and-merge (press, drag across the grid, release, the merge
// and its grid write), next to a frame of the engine with nothing in it.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameScenes.h"
#include "bench/support/BenchEngine.h"
#include "board/BoardLinks.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/tiles/WorldTileManager.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"

namespace {

using bench::InstantTimeSource;
using bench::kFrame;

struct Board : bench::BenchEngine {
  Grids::WorldMergingGridController* grid = nullptr;

  Board() {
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
  bool Ready() {
    auto* gm = GamePlay::GameManager::Instance.get();
    return gm && gm->Initialized() && BoardLinks::Current().worldGrid();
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
