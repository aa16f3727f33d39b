#pragma once
// CommitWriter: does the disk work of file commits (FileCommit) in the order they are handed
// over, so that whoever hands them over never waits on the disk. On its own thread (the game)
// Submit returns at once and the results are collected later; inline (tests, tools) Submit does
// the work before it returns, so its result is there at once.
//
// Before each commit the writer makes sure the folder is still the one it wrote to before: a
// folder that was removed is made again, and one that was replaced (another folder now under its
// name) is noted, so the owner can write everything it holds into it again.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/FileCommit.h"

namespace engine::io {

// A commit to do: plain texts, which `encode` turns into the bytes to store (on the writer, so
// costly encodings stay off the caller's thread). No files: only the folder check.
struct CommitRequest {
  std::uint64_t id = 0;
  std::filesystem::path folder;
  std::vector<CommitFile> files;
  std::function<std::string(const std::string&)> encode;
};

struct CommitResult {
  std::uint64_t id = 0;
  bool ok = true;
  std::string failedFile;  // the file the failure was met at ("" for the folder or the journal)
  std::string error;
  // The folder was missing (and has been made again) or another folder stands under its name.
  bool folderRenewed = false;
};

class CommitWriter {
 public:
  enum class Mode { Inline, Thread };
  explicit CommitWriter(Mode mode = Mode::Inline);
  // Finishes every commit handed over, then stops.
  ~CommitWriter();
  CommitWriter(const CommitWriter&) = delete;
  CommitWriter& operator=(const CommitWriter&) = delete;

  Mode mode() const { return mode_; }
  // Moves the writer to its own thread or back (finishing what it was given first).
  void SetMode(Mode mode);
  // The names of this writer's temporary files (TemporaryPathOf).
  const std::string& tag() const { return tag_; }

  // Hands a commit over; its id is given back with its result.
  std::uint64_t Submit(CommitRequest request);
  // Waits until every commit handed over is done.
  void Drain();
  // The results of the commits done since the last call, in order.
  std::vector<CommitResult> TakeResults();
  // Commits handed over and not done yet.
  std::size_t Waiting() const;

 private:
  void Run();
  CommitResult Do(CommitRequest& request);
  void StopThread();

  Mode mode_;
  std::string tag_ = WriterTag();
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<CommitRequest> queue_;
  std::vector<CommitResult> results_;
  std::size_t busy_ = 0;  // taken from the queue, not finished
  bool stopping_ = false;
  std::uint64_t nextId_ = 1;
  std::thread thread_;
  // Identity (device, inode) of each folder as last written; only the writer touches it.
  struct FolderId {
    std::uint64_t device = 0, inode = 0;
  };
  std::vector<std::pair<std::filesystem::path, FolderId>> folders_;
};

}  // namespace engine::io
