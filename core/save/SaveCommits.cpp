/*
 * Opens a collecting window at a frame's Input stage, closes it at the Render stage, and then has
 * the save files submit what they gathered. A held SaveCommit keeps the window open past the
 * frame, so both the end of a frame and the end of a SaveCommit call EndOfCollection, which acts
 * only when neither is left. Outcomes are picked up at both ends of a frame and after the final
 * drain.
 */
#include "core/save/SaveCommits.h"

#include <algorithm>
#include <chrono>

#include "core/save/SaveFiles.h"

namespace {
// How often an idle game makes sure its data folder is still there.
constexpr double kFolderCheckSeconds = 2.0;

std::int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

SaveCommits::SaveCommits() : engine_(&engine::Engine::Current()) {
  startHook_ = engine_->AddStageHook(engine::FrameStage::Input, [this] { FrameStarts(); });
  endHook_ = engine_->AddStageHook(engine::FrameStage::Render, [this] { FrameEnds(); });
}

SaveCommits::~SaveCommits() {
  engine_->RemoveStageHook(startHook_);
  engine_->RemoveStageHook(endHook_);
}

void SaveCommits::UseWriterThread(bool on) {
  state_->writer->SetMode(on ? engine::io::CommitWriter::Mode::Thread : engine::io::CommitWriter::Mode::Inline);
}

void SaveCommits::FrameStarts() {
  State& s = *state_;
  // The previous total is folded in here because the timer in FrameEnds adds its time only on
  // destruction, after that body has run.
  s.longestSeconds = std::max(s.longestSeconds, s.frameSeconds);
  s.frameSeconds = 0;
  s.frameOpen = true;
  SaveStallTimer timer(s);
  for (SaveFiles* files : std::vector<SaveFiles*>(s.members)) files->CollectResults();
}

void SaveCommits::FrameEnds() {
  State& s = *state_;
  SaveStallTimer timer(s);
  s.frameOpen = false;
  s.EndOfCollection();
  const double now = engine_->monotonicClock().Seconds();
  const bool checkFolder = now - s.lastFolderCheck >= kFolderCheckSeconds;
  if (checkFolder) s.lastFolderCheck = now;
  for (SaveFiles* files : std::vector<SaveFiles*>(s.members)) {
    if (checkFolder) files->CheckFolder();
    files->CollectResults();
  }
}

void SaveCommits::State::EndOfCollection() {
  if (Collecting()) return;
  // One abandoned SaveCommit drops the whole collection. With two held and one destroyed unclosed,
  // `held` goes from 2 to 1 and nothing happens yet; when the other closes properly, its saves are
  // dropped too. The flag is then reset for the next collection.
  const bool drop = abandoned;
  abandoned = false;
  for (SaveFiles* files : std::vector<SaveFiles*>(members)) {
    if (drop) {
      files->DropCollected();
    } else {
      files->SubmitCollected();
    }
  }
}

void SaveCommits::FinishAll(engine::Engine& eng) {
  SaveCommits* commits = eng.FindService<SaveCommits>();
  if (!commits) return;
  State& s = *commits->state_;
  s.frameOpen = false;
  // An action still holding its SaveCommit is cut short: what it holds is not written.
  s.EndOfCollection();
  s.writer->Drain();
  for (SaveFiles* files : std::vector<SaveFiles*>(s.members)) files->CollectResults();
}

double SaveCommits::longestFrameSeconds() const { return std::max(state_->longestSeconds, state_->frameSeconds); }

void SaveCommits::ResetStallMeter() {
  state_->longestSeconds = 0;
  state_->frameSeconds = 0;
}

SaveCommit::SaveCommit() : state_(SaveCommits::Get().state()) { ++state_->held; }

SaveCommit::~SaveCommit() {
  if (!open_) return;
  open_ = false;
  state_->abandoned = true;
  --state_->held;
  state_->EndOfCollection();
}

void SaveCommit::Close() {
  if (!open_) return;
  open_ = false;
  --state_->held;
  state_->EndOfCollection();
}

SaveStallTimer::SaveStallTimer(SaveCommits::State& state) : state_(state) {
  // With two nested timers `timing` goes 0, 1, 2 and back; the inner span already lies within the
  // outer one.
  if (state_.timing++ == 0) start_ = SteadyNanos();
}

SaveStallTimer::~SaveStallTimer() {
  if (--state_.timing == 0) state_.frameSeconds += static_cast<double>(SteadyNanos() - start_) * 1e-9;
}
