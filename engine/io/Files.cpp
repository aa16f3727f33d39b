#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/core/Clocks.h"

namespace engine::io {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
  throw FileError(what + " '" + path.string() + "': " + std::strerror(error));
}

// Closes a descriptor on every path out of a function.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  int Release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

}  // namespace

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string ReadWholeFile(const fs::path& path) {
  Descriptor d{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (d.fd < 0) Fail("cannot open", path, errno);
  struct stat st {};
  if (::fstat(d.fd, &st) != 0) Fail("cannot read", path, errno);
  if (S_ISDIR(st.st_mode)) Fail("cannot read", path, EISDIR);
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[16384];
  while (true) {
    ssize_t n = ::read(d.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", path, errno);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

fs::path TemporaryPathOf(const fs::path& path) {
  fs::path temp = path;
  temp += ".tmp";
  return temp;
}

bool RemoveInterruptedWrite(const fs::path& path) {
  const fs::path temp = TemporaryPathOf(path);
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(temp, ec))) return false;
  return fs::remove(temp, ec);
}

void FlushFolder(const fs::path& folder) {
  Descriptor d{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd < 0) Fail("cannot open the folder", folder, errno);
  // Some file systems cannot flush a folder at all; there is nothing more to be done there.
  if (::fsync(d.fd) != 0 && errno != EINVAL && errno != ENOTSUP) Fail("cannot flush the folder", folder, errno);
}

void WriteFileAtomically(const fs::path& path, std::string_view data) {
  const fs::path temp = TemporaryPathOf(path);
  Descriptor d{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
  if (d.fd < 0) Fail("cannot create", temp, errno);
  auto failAndClean = [&](const std::string& what, const fs::path& which, int error) {
    ::close(d.Release());
    ::unlink(temp.c_str());
    Fail(what, which, error);
  };
  const char* at = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(d.fd, at, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      failAndClean("cannot write", temp, errno);
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(d.fd) != 0) failAndClean("cannot flush", temp, errno);
  if (::close(d.Release()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    Fail("cannot close", temp, error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    Fail("cannot replace", path, error);
  }
  FlushFolder(path.parent_path());
}

std::string UtcFileStamp(std::int64_t utcTicks) {
  using namespace std::chrono;
  const std::int64_t unixSeconds = (utcTicks - kUnixEpochTicks) / kTicksPerSecond;
  const sys_seconds moment{seconds{unixSeconds}};
  const sys_days day = floor<days>(moment);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{moment - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return buf;
}

namespace {
// A set-aside name not yet taken, so an earlier set-aside file is never replaced.
fs::path FreeAsideName(const fs::path& path, std::string_view label, std::int64_t utcTicks) {
  const std::string base = path.string() + "." + std::string(label) + "-" + UtcFileStamp(utcTicks);
  fs::path target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
  return target;
}
}  // namespace

fs::path MoveAside(const fs::path& path, std::string_view label, std::int64_t utcTicks) {
  const fs::path target = FreeAsideName(path, label, utcTicks);
  if (::rename(path.c_str(), target.c_str()) != 0) Fail("cannot move aside", path, errno);
  return target;
}

fs::path CopyAside(const fs::path& path, std::string_view label, std::int64_t utcTicks) {
  const fs::path target = FreeAsideName(path, label, utcTicks);
  // Written as a whole under its own name, so a full disk never leaves a torn copy.
  WriteFileAtomically(target, ReadWholeFile(path));
  return target;
}

std::optional<std::uintmax_t> FileSize(const fs::path& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return size;
}

}  // namespace engine::io
