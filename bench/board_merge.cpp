// The merge board as a player feels it, started through the real scenes with the tutorials off (as
// a returning player has them, so every change is saved): one frame of the sample world's 7 x 9
// grid, the same with up to 4,096 extra items (each a tree of some fifty objects) to show how a
// frame grows with the board, and a whole drag-and-merge (press, drag across the grid, release, the
// merge and its grid write), next to a frame of the engine with nothing in it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/BenchGame.h"
#include "board/builders/TileAndItemTemplates.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/tiles/WorldTileManager.h"
#include "core/database/content/Item.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {

using bench::EmptyFrameSeconds;
using bench::kFrame;
using bench::ThreadSeconds;
using Board = bench::BenchGame;

void BM_SampleBoardFrame(benchmark::State& state) {
  Board board;
  if (!board.grid) {
    state.SkipWithError("the merge screen did not open");
    return;
  }
  for (auto _ : state) board.Step();
}
BENCHMARK(BM_SampleBoardFrame)->Unit(benchmark::kMicrosecond);

// Items of the sample content, set up as the grid sets up a loaded item but on no tile, under the
// grid: each brings its whole tree of objects into every frame.
void AddExtraItems(Board& board, int count) {
  const auto& items = ContentAssetsOf<::Item>();
  if (items.empty()) return;
  auto* holder = engine::GameObject::Create("ExtraItems", board.grid->transform());
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = engine::Instantiate(Grids::TileAndItemTemplates::kItem, holder->transform());
    if (auto* item = go->GetComponent<ItemManager>()) {
      item->SetupSortingLayer();
      item->SetupItem(items[static_cast<std::size_t>(i) % items.size()], true, false, 0);
    }
  }
  for (int i = 0; i < 10; ++i) board.Step();
}

// The sample board with extra items; "x_empty_frame" is the frame against an empty engine frame.
void BM_BoardFrameWithExtraItems(benchmark::State& state) {
  const double floor = EmptyFrameSeconds();
  Board board;
  if (!board.grid) {
    state.SkipWithError("the merge screen did not open");
    return;
  }
  AddExtraItems(board, static_cast<int>(state.range(0)));
  state.counters["objects"] = static_cast<double>(board.eng.aliveObjectCount());
  double seconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    board.Step();
    seconds += ThreadSeconds() - start;
  }
  const double frame = seconds / static_cast<double>(state.iterations());
  state.counters["x_empty_frame"] = frame / floor;
  state.counters["pct_of_120Hz"] = 100.0 * frame / (1.0 / 120.0);
}
BENCHMARK(BM_BoardFrameWithExtraItems)->Arg(0)->Arg(64)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);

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
