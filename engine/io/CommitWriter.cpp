/*
 * Carries out file commits either inside Submit or on a worker thread that takes them from a queue
 * in order. Both ways go through Do, which checks the folder, encodes the files and commits them,
 * and both leave a result for TakeResults. mutex_ guards the queue, the results and the counters,
 * and is let go while Do runs.
 */
#include "engine/io/CommitWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine::io {

namespace fs = std::filesystem;

// Starting from Inline makes a request for Thread count as a change, so SetMode starts the thread.
CommitWriter::CommitWriter(Mode mode) : mode_(Mode::Inline) { SetMode(mode); }

CommitWriter::~CommitWriter() { StopThread(); }

void CommitWriter::SetMode(Mode mode) {
  if (mode == mode_) return;
  if (mode_ == Mode::Thread) StopThread();
  mode_ = mode;
  if (mode_ == Mode::Thread) {
    // An earlier StopThread leaves this set; Run would then quit as soon as the queue was empty.
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
  }
}

void CommitWriter::StopThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that Run cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

std::uint64_t CommitWriter::Submit(CommitRequest request) {
  std::unique_lock lock(mutex_);
  request.id = nextId_++;
  const std::uint64_t id = request.id;
  if (mode_ == Mode::Inline) {
    lock.unlock();
    CommitResult result = Do(request);
    lock.lock();
    results_.push_back(std::move(result));
    return id;
  }
  queue_.push_back(std::move(request));
  lock.unlock();
  wake_.notify_one();
  return id;
}

void CommitWriter::Drain() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: Run removes a request before working on it, and busy_ covers
  // that gap.
  done_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

std::vector<CommitResult> CommitWriter::TakeResults() {
  std::lock_guard lock(mutex_);
  std::vector<CommitResult> out;
  out.swap(results_);
  return out;
}

std::size_t CommitWriter::Waiting() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + busy_;
}

void CommitWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Stopping still finishes the queue: what was handed over reaches the disk.
    if (queue_.empty()) break;
    CommitRequest request = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    lock.unlock();
    CommitResult result = Do(request);
    lock.lock();
    --busy_;
    results_.push_back(std::move(result));
    done_.notify_all();
  }
  done_.notify_all();
}

CommitResult CommitWriter::Do(CommitRequest& request) {
  CommitResult result;
  result.id = request.id;
  const fs::path& folder = request.folder;
  auto known = std::find_if(folders_.begin(), folders_.end(), [&](const auto& f) { return f.first == folder; });
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 && errno == ENOENT) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    result.folderRenewed = true;
    // This second look, not ec, decides whether the folder could be made.
    if (::stat(folder.c_str(), &st) != 0) {
      result.ok = false;
      result.error = "cannot make the folder '" + folder.string() + "' again: " + std::strerror(errno);
      return result;
    }
  }
  const FolderId id{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  if (known == folders_.end()) {
    folders_.emplace_back(folder, id);
  } else {
    // The same path with another device or inode is another folder. A first visit has nothing to
    // compare with and just records the identity.
    if (known->second.device != id.device || known->second.inode != id.inode) result.folderRenewed = true;
    known->second = id;
  }
  if (request.files.empty()) return result;
  // Encoding is inside the try as well: an exception leaving Run would end the program, so it
  // becomes a failed result instead.
  try {
    if (request.encode)
      for (CommitFile& f : request.files) f.bytes = request.encode(f.bytes);
    CommitFiles(folder, request.files, tag_);
  } catch (const CommitError& e) {
    result.ok = false;
    result.failedFile = e.file();
    result.error = e.what();
  } catch (const std::exception& e) {
    result.ok = false;
    result.error = e.what();
  }
  return result;
}

}  // namespace engine::io
