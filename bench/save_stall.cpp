// How long the main thread stands still for the saves while a player plays: the README's
// quest-reward example (two quests, a bag won, its popup) headless on a data folder on the disk,
// with real flushes. The counters are the longest time the main thread spent on saves within one
// frame (making the texts and handing them over; the writer thread does the disk work) and the
// longest frame after the game room is set up; the floor beside it is the same run with the
// disk work on the main thread, as it was before the writer had a thread of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/HeadlessRunner.h"
#include "core/GameAction.h"
#include "core/save/SaveCommits.h"
#include "engine/core/Engine.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;

struct Stall {
  double saveMs = 0;
  double frameMs = 0;
  bool ok = false;
};

Stall PlayQuestReward(const std::string& ntpHost, bool writerThread) {
  testpeers::TempDir data;  // under the system's temporary folder: a real disk, real flushes
  engine::Engine eng;
  const fs::path examples = testpeers::ProjectRoot() / "tools" / "examples";
  eng.settings.Set("seconds", 27);
  eng.settings.Set("time.ntpHost", ntpHost);
  eng.settings.Set("time.worldTimeUrl", "http://127.0.0.1:9/");
  eng.settings.Set("tutorials.show", false);
  eng.settings.Set("dataDir", data.path().string());
  eng.settings.Set("input", (examples / "quest-reward.input").string());
  eng.settings.Set("logLevel", "error");

  using clock = std::chrono::steady_clock;
  bool setUp = false;
  bool first = true;
  clock::time_point frameStart;
  double longestFrame = 0;
  const engine::EventToken ready = GameAction::GameManagerInitialized.Add([&] { setUp = true; });
  eng.AddStageHook(engine::FrameStage::Input, [&] {
    if (first) {
      first = false;
      // The floor: every commit done on the main thread, before the frame goes on.
      if (!writerThread) SaveCommits::Get().UseWriterThread(false);
      SaveCommits::Get().ResetStallMeter();
    }
    frameStart = clock::now();
  });
  eng.AddStageHook(engine::FrameStage::Render, [&] {
    if (setUp) longestFrame = std::max(longestFrame, std::chrono::duration<double>(clock::now() - frameStart).count());
  });
  Stall stall;
  try {
    stall.ok = app::RunHeadless(eng) == 0 && setUp;
  } catch (const std::exception&) {
    stall.ok = false;
  }
  GameAction::GameManagerInitialized.Remove(ready);
  GameAction::ClearAll();
  stall.saveMs = 1000.0 * SaveCommits::Get().longestFrameSeconds();
  stall.frameMs = 1000.0 * longestFrame;
  return stall;
}

double gInlineSaveMs = 0;  // the floor, measured first

void Measure(benchmark::State& state, bool writerThread) {
  if (!testpeers::LocalNtpServer::Available()) {
    state.SkipWithError("chronyd is not installed (tools/install-deps)");
    return;
  }
  testpeers::LocalNtpServer ntp;
  std::string why;
  if (!ntp.Start(why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  Stall worst;
  for (auto _ : state) {
    const Stall s = PlayQuestReward(ntp.hostPort(), writerThread);
    if (!s.ok) {
      state.SkipWithError("the quest-reward example did not play to its end");
      return;
    }
    worst.saveMs = std::max(worst.saveMs, s.saveMs);
    worst.frameMs = std::max(worst.frameMs, s.frameMs);
    state.SetIterationTime(s.saveMs / 1000.0);
  }
  state.counters["longest_save_stall_ms"] = worst.saveMs;
  state.counters["longest_frame_ms"] = worst.frameMs;
  if (!writerThread) gInlineSaveMs = worst.saveMs;
  if (writerThread && gInlineSaveMs > 0) state.counters["x_inline_save_stall"] = worst.saveMs / gInlineSaveMs;
}

void BM_QuestRewardSavesOnTheMainThread(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_QuestRewardSavesOnTheMainThread)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_QuestRewardSavesOnTheWriterThread(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_QuestRewardSavesOnTheWriterThread)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
