#pragma once
// SaveCommits: which save files reach the disk together, and when.
//
// A player's action changes several records (a purchase spends stars and builds a piece; a
// hand-in pays, records the quest and takes the items off the grid), and a kill between two of
// its writes must not leave half of it. So the saves are collected and handed to the writer as
// commits, each of which lands whole or not at all (engine/io/FileCommit):
//  - every save asked for during one frame is one commit, handed over when the frame ends - an
//    action runs within the frame of its tap, so it commits whole without saying so;
//  - an action that runs over several frames holds a SaveCommit from its first change to its
//    last and closes it: everything asked for meanwhile lands in one commit at the close, and an
//    action cut short (its SaveCommit destroyed unclosed, as at a quit halfway) lands not at all;
//  - a save asked for outside any frame (tools, tests, start-up) is a commit of its own.
// The writer works on its own thread in the game, so the main thread only makes the texts and
// hands them over; tests and tools keep it inline (each commit done before the call returns).
//
// Lives in the engine context (Engine::Service); each SaveFiles of the engine joins it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/CommitWriter.h"

class SaveFiles;

class SaveCommits {
 public:
  SaveCommits();
  ~SaveCommits();
  SaveCommits(const SaveCommits&) = delete;
  SaveCommits& operator=(const SaveCommits&) = delete;

  static SaveCommits& Get() { return engine::Engine::Current().Service<SaveCommits>(); }

  // The disk work from here on runs on the writer's own thread (the game does this at start).
  void UseWriterThread(bool on);
  engine::io::CommitWriter& writer() { return *state_->writer; }

  // The end of a run: hands over whatever the frame collected (not what an unclosed SaveCommit
  // holds), waits until the disk has every commit and reports their outcome in the log.
  static void FinishAll(engine::Engine& eng);

  // The longest time the main thread spent on saves within one frame, since the last reset:
  // making texts, comparing them, handing them over (seconds).
  double longestFrameSeconds() const;
  void ResetStallMeter();

  // What SaveFiles and SaveCommit share with this service; it outlives either of them.
  struct State {
    std::shared_ptr<engine::io::CommitWriter> writer = std::make_shared<engine::io::CommitWriter>();
    bool frameOpen = false;
    int held = 0;            // open SaveCommits
    bool abandoned = false;  // one of them was destroyed unclosed
    std::vector<SaveFiles*> members;
    double frameSeconds = 0;  // this frame's save time on the main thread
    double longestSeconds = 0;
    int timing = 0;  // nested stall timers: only the outermost counts
    double lastFolderCheck = 0;
    // Results the writer gave back that their SaveFiles has not taken yet.
    std::vector<engine::io::CommitResult> results;

    bool Collecting() const { return frameOpen || held > 0; }
    // Hands every member's collected saves over (or drops them, after an abandoned SaveCommit)
    // once nothing collects any more.
    void EndOfCollection();
  };
  const std::shared_ptr<State>& state() const { return state_; }

 private:
  void FrameStarts();
  void FrameEnds();

  std::shared_ptr<State> state_ = std::make_shared<State>();
  engine::Engine* engine_;
  int startHook_ = 0;
  int endHook_ = 0;
};

// The saves of one action that runs over several frames (see above). Open it before the
// action's first change, Close() it after its last.
class SaveCommit {
 public:
  SaveCommit();
  ~SaveCommit();
  SaveCommit(const SaveCommit&) = delete;
  SaveCommit& operator=(const SaveCommit&) = delete;

  // Everything saved since the opening (the frames' own saves included) goes to the disk as one
  // commit, unless an outer SaveCommit still holds them.
  void Close();
  bool open() const { return open_; }

 private:
  std::shared_ptr<SaveCommits::State> state_;
  bool open_ = true;
};

// Counts the main thread's time on saves towards the frame's total (SaveCommits' stall meter).
class SaveStallTimer {
 public:
  explicit SaveStallTimer(SaveCommits::State& state);
  ~SaveStallTimer();

 private:
  SaveCommits::State& state_;
  std::int64_t start_ = 0;
};
