// The game left alone on the merge screen (tutorials off) for 600 s of game time, counting every
// file written in its data folder: with full energy, and with energy refilling after a spend, when
// the energy clock has something to stamp. "writes_per_s" counts files written and closed per
// second of game time; "player" and "npc" are the writes of the player and NPC files among them.
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <map>
#include <string>

#include "bench/support/BenchGame.h"
#include "progression/energy/EnergyManager.h"

namespace {

constexpr double kRestSeconds = 600;

// Files written and closed in a folder, by name, from the moment it is made.
class WriteCounter {
 public:
  explicit WriteCounter(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE);
  }
  ~WriteCounter() {
    if (fd_ >= 0) ::close(fd_);
  }
  WriteCounter(const WriteCounter&) = delete;
  WriteCounter& operator=(const WriteCounter&) = delete;
  bool ok() const { return fd_ >= 0; }

  // Takes the events waiting so far.
  void Drain() {
    alignas(inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) {
      for (char* p = buf; p < buf + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        if (e->len > 0) ++byName[e->name];
        ++total;
        p += sizeof(inotify_event) + e->len;
      }
    }
  }
  // Writes of files whose name starts with `stem` (a record's file and its temporary copies).
  long long Of(const std::string& stem) const {
    long long n = 0;
    for (const auto& [name, count] : byName)
      if (name.rfind(stem, 0) == 0) n += count;
    return n;
  }

  long long total = 0;
  std::map<std::string, long long> byName;

 private:
  int fd_;
};

void BM_RestOnTheMergeScreen(benchmark::State& state) {
  const bool spent = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::BenchGame game;
    if (!game.grid) {
      state.SkipWithError("the merge screen did not open");
      return;
    }
    if (spent) {
      if (auto* energy = GamePlay::Energy::EnergyManager::Instance()) energy->Consume(5);
    }
    // 10 s for what the start and the spend set going: the set-up's NPC entries reach their file
    // at the first upkeep after saving opens.
    for (int i = 0; i < 1200; ++i) game.Step();
    WriteCounter writes(game.dir.string());
    if (!writes.ok()) {
      state.SkipWithError("inotify is not available");
      return;
    }
    state.ResumeTiming();
    const long long frames = static_cast<long long>(kRestSeconds / bench::kFrame + 0.5);
    for (long long i = 0; i < frames; ++i) {
      game.Step();
      if (i % 120 == 0) writes.Drain();
    }
    state.PauseTiming();
    writes.Drain();
    state.counters["writes_per_s"] = static_cast<double>(writes.total) / kRestSeconds;
    state.counters["player"] = static_cast<double>(writes.Of("userPreferences"));
    state.counters["npc"] = static_cast<double>(writes.Of("npc"));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RestOnTheMergeScreen)->ArgName("energy_spent")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
