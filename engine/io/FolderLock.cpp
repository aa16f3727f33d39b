#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/Files.h"

namespace engine::io {

namespace fs = std::filesystem;

int FolderLock::Lock(const fs::path& folder, std::string& holder) {
  const fs::path file = folder / kFileName;
  // Never through a link: a link planted here must not make us create or truncate its target.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("cannot open the lock file '" + file.string() + "': " + std::strerror(errno));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      char buf[32] = {};
      const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
      holder.clear();
      for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) holder += buf[i];
      ::close(fd);
      return -1;
    }
    ::close(fd);
    throw FileError("cannot lock '" + file.string() + "': " + std::strerror(error));
  }
  // Who holds it, for the message a second start shows; the lock itself is the flock.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    (void)written;
  }
  return fd;
}

std::optional<FolderLock> FolderLock::TryTake(const fs::path& folder, std::string& holder) {
  const int fd = Lock(folder, holder);
  if (fd < 0) return std::nullopt;
  return FolderLock(folder, fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : folder_(std::move(other.folder_)), fd_(other.fd_) {
  other.fd_ = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    folder_ = std::move(other.folder_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::Renew(std::string& holder) {
  // Still our own lock file (the folder only looked renewed): a second lock of it would clash
  // with ours.
  struct stat held {}, there {};
  if (fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat((folder_ / kFileName).c_str(), &there) == 0 &&
      held.st_dev == there.st_dev && held.st_ino == there.st_ino)
    return true;
  const int fd = Lock(folder_, holder);
  if (fd < 0) return false;
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return true;
}

}  // namespace engine::io
