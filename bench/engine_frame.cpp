// One frame of the engine with 1, 1,000 and 10,000 active components, and one routine
// resumption, to keep the per-frame cost of the core in view as the game grows.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

struct Busy : engine::Component {
  int n = 0;
  void Update() override { ++n; }
};

void BM_Frame(benchmark::State& state) {
  engine::Engine eng;
  eng.log.SetMinLevel(engine::LogLevel::Error);
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("busy")->AddComponent<Busy>();
  eng.Tick(1.0f / 120.0f);
  for (auto _ : state) eng.Tick(1.0f / 120.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(1000)->Arg(10000);

struct Looper : engine::Component {
  long long resumes = 0;
  engine::Routine Loop() {
    while (true) {
      co_await engine::NextFrame();
      ++resumes;
    }
  }
};

// A frame with one routine, against an empty frame: the difference is one resumption.
void BM_RoutineResume(benchmark::State& state) {
  engine::Engine eng;
  auto* l = engine::GameObject::Create("looper")->AddComponent<Looper>();
  if (state.range(0)) l->StartRoutine(l->Loop());
  for (auto _ : state) eng.Tick(1.0f / 120.0f);
}
BENCHMARK(BM_RoutineResume)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
