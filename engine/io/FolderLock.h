#pragma once
// FolderLock: one process at a time in a data folder. The lock is an advisory lock (flock) on a
// lock file in the folder, held for as long as the object lives; the system lets it go when the
// process ends in any way, so the lock of a killed process never stands in the way of the next.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::io {

class FolderLock {
 public:
  // The lock file in every locked folder.
  static constexpr const char* kFileName = "instance.lock";

  // Takes the lock of `folder` without waiting. None when another process holds it; then
  // `holder` says which one, when the lock file tells. Throws FileError when the lock file
  // cannot be made or locked for another reason.
  static std::optional<FolderLock> TryTake(const std::filesystem::path& folder, std::string& holder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  const std::filesystem::path& folder() const { return folder_; }
  // Takes the lock again in a folder made anew under the same name (the old lock file went with
  // the old folder). False, with `holder` filled, when another process holds the new one.
  bool Renew(std::string& holder);

 private:
  FolderLock(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {}
  static int Lock(const std::filesystem::path& folder, std::string& holder);

  std::filesystem::path folder_;
  int fd_ = -1;
};

// The lock the running game holds on its data folder, as an engine service (Engine::Service), so
// that what writes the folder can take the lock again when the folder is made anew.
struct HeldFolderLock {
  std::optional<FolderLock> lock;
};

}  // namespace engine::io
