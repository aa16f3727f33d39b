#pragma once
// The game as a player meets it, headless: started through the real scenes on fake clocks with a
// time source that answers at once, played until the merge screen is up, with the tutorials off
// as a returning player has them (or on, for a first run). Also what the frame benchmarks share:
// the CPU time of this thread and the floor of an empty engine frame.
#include <time.h>

#include <vector>

#include "app/GameScenes.h"
#include "bench/support/BenchEngine.h"
#include "board/BoardLinks.h"
#include "board/grids/WorldMergingGridController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"

namespace bench {

struct BenchGame : BenchEngine {
  Grids::WorldMergingGridController* grid = nullptr;

  explicit BenchGame(bool tutorials = false) {
    eng.settings.Set("tutorials.show", tutorials);
    app::RegisterGameScenes(eng, [] {
      auto* go = engine::GameObject::Create("InstantTimeSource");
      go->AddComponent<InstantTimeSource>();
      return std::vector<engine::GameObject*>{go};
    });
    eng.scenes.LoadScene(0);
    for (int i = 0; i < 3000 && !Ready(); ++i) Step();
    grid = dynamic_cast<Grids::WorldMergingGridController*>(BoardLinks::Current().worldGrid());
    Settle();
  }
  bool Ready() {
    auto* gm = GamePlay::GameManager::Instance.get();
    return gm && gm->Initialized() && BoardLinks::Current().worldGrid();
  }
  // Half a second of frames: what a change set moving has come to rest.
  void Settle() {
    for (int i = 0; i < 60; ++i) Step();
  }
  // Taps an object as a finger would and plays until the tap is over.
  void Tap(engine::GameObject& target) {
    engine::Input::Scripted().Tap(target);
    for (int i = 0; i < 600 && !engine::Input::Scripted().Idle(); ++i) Step();
  }
};

// CPU seconds of this thread: on a busy machine the wall clock would count other programs' time.
inline double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Seconds of one frame of an engine with nothing in it: the floor frames are set against.
inline double EmptyFrameSeconds() {
  engine::Engine empty;
  constexpr int kFrames = 200000;
  const double start = ThreadSeconds();
  for (int i = 0; i < kFrames; ++i) empty.Tick(kFrame);
  return (ThreadSeconds() - start) / kFrames;
}

}  // namespace bench
