// Start-up as a player (or a server running scripted play) pays for it: the headless executable
// started on an empty data folder, with network time from a local NTP server, until it logs that
// the game room is set up; next to the same executable printing its --help, which is what loading
// the program and its libraries costs by itself. Each round is a fresh process; the counters are
// its CPU time and peak memory, and the ratio of both to --help.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/TestPeers.h"

extern char** environ;

namespace {

struct Run {
  double cpuSeconds = 0;
  double peakMiB = 0;
  bool ready = false;
};

// Starts the executable with `args`; when `marker` is given, stops it as soon as a line of its
// log contains it, else waits for it to end.
Run RunGame(const std::vector<std::string>& args, const std::string& marker) {
  int out[2];
  if (::pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(LF_HEADLESS_BINARY));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, LF_HEADLESS_BINARY, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  Run run;
  if (spawned != 0) {
    ::close(out[0]);
    return run;
  }
  std::string seen;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) {
    seen.append(buf, static_cast<std::size_t>(n));
    if (!marker.empty() && seen.find(marker) != std::string::npos) {
      run.ready = true;
      ::kill(pid, SIGKILL);
      break;
    }
  }
  ::close(out[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  if (marker.empty()) run.ready = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  return run;
}

void Report(benchmark::State& state, double cpu, double peak, int rounds) {
  state.counters["cpu_ms"] = 1000.0 * cpu / rounds;
  state.counters["peak_MiB"] = peak;
}

Run gHelp;  // the floor, measured first

void BM_HeadlessHelp(benchmark::State& state) {
  double cpu = 0, peak = 0;
  int rounds = 0;
  for (auto _ : state) {
    Run r = RunGame({"--help"}, "");
    if (!r.ready) {
      state.SkipWithError("the headless executable did not print its help");
      return;
    }
    cpu += r.cpuSeconds;
    peak = std::max(peak, r.peakMiB);
    ++rounds;
    state.SetIterationTime(r.cpuSeconds);
  }
  gHelp = {cpu / rounds, peak, true};
  Report(state, cpu, peak, rounds);
}
BENCHMARK(BM_HeadlessHelp)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_HeadlessStartToGameRoom(benchmark::State& state) {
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
  double cpu = 0, peak = 0;
  int rounds = 0;
  for (auto _ : state) {
    testpeers::TempDir saves;  // an empty data folder: a first start
    Run r = RunGame({"--seconds", "30", "--ntp-host", ntp.hostPort(), "--set", "time.worldTimeUrl=http://127.0.0.1:9/",
                     "--data-dir", saves.path().string()},
                    "The game room is set up");
    if (!r.ready) {
      state.SkipWithError("the game room was not set up within 30 s of game time");
      return;
    }
    cpu += r.cpuSeconds;
    peak = std::max(peak, r.peakMiB);
    ++rounds;
    state.SetIterationTime(r.cpuSeconds);
  }
  Report(state, cpu, peak, rounds);
  if (gHelp.ready) {
    state.counters["x_help_cpu"] = (cpu / rounds) / gHelp.cpuSeconds;
    state.counters["x_help_peak"] = peak / gHelp.peakMiB;
  }
}
BENCHMARK(BM_HeadlessStartToGameRoom)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
