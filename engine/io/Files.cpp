/*
 * Reads, replaces and sets aside whole files with POSIX calls, turning failures into FileError
 * with the path and the system's reason. A replacement goes through WriteNewFile, which creates
 * and flushes a temporary file, then a rename, then FlushFolder; CopyAside reuses that path for
 * its copy, while MoveAside is a bare rename. Temporary names built by TemporaryPathOf have the
 * form that RemoveInterruptedWrite later looks for, so the two must change together.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/core/Clocks.h"

namespace engine::io {

namespace fs = std::filesystem;

namespace {

// The error number is passed in rather than read here, because cleanup calls made before this one
// may overwrite errno.
[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
  throw FileError(what + " '" + path.string() + "': " + std::strerror(error));
}

// Closes a descriptor on every path out of a function.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  // Gives up ownership, so a caller that closes the descriptor itself does not have it closed a
  // second time by the destructor.
  int Release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

}  // namespace

bool FileExists(const fs::path& path) {
  std::error_code ec;
  // Follows links, so a link to a regular file counts; an error counts as no file.
  return fs::is_regular_file(path, ec);
}

std::string ReadWholeFile(const fs::path& path) {
  Descriptor d{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (d.fd < 0) Fail("cannot open", path, errno);
  struct stat st {};
  if (::fstat(d.fd, &st) != 0) Fail("cannot read", path, errno);
  // Opening a folder read-only succeeds, so it has to be turned away here.
  if (S_ISDIR(st.st_mode)) Fail("cannot read", path, EISDIR);
  std::string out;
  // The size is just a hint for the reservation; the loop reads until end of file, so a file that
  // grew meanwhile is still read on.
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

fs::path TemporaryPathOf(const fs::path& path, std::string_view tag) {
  fs::path temp = path;
  // += appends to the last name without a separator, so the result stays in the same folder, where
  // a rename can replace the target in one step: a/b.sav with tag 12-1 gives a/b.sav.tmp-12-1.
  temp += ".tmp-";
  temp += std::string(tag);
  return temp;
}

std::string WriterTag() {
  static std::atomic<unsigned> next{0};
  // The counter is atomic, so threads asking at once get different numbers; the first is 1.
  return std::to_string(::getpid()) + "-" + std::to_string(++next);
}

namespace {
// "<name>.tmp" (what earlier versions wrote to) or "<name>.tmp-<digits>-<digits>".
bool IsTemporaryNameOf(const std::string& candidate, const std::string& name) {
  const std::string stem = name + ".tmp";
  if (candidate.compare(0, stem.size(), stem) != 0) return false;
  std::string_view rest(candidate);
  rest.remove_prefix(stem.size());
  if (rest.empty()) return true;
  if (rest.front() != '-') return false;
  rest.remove_prefix(1);
  const auto dash = rest.find('-');
  // Both numbers must be there: 12-3 passes, while -3 and 12- fail. A second dash is caught by the
  // digit check below.
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
  for (std::size_t i = 0; i < rest.size(); ++i)
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
  return true;
}
}  // namespace

bool RemoveInterruptedWrite(const fs::path& path) {
  // A bare file name has an empty parent path, which means the current folder.
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const std::string name = path.filename().string();
  std::error_code ec;
  bool removed = false;
  // An error while opening or stepping through the folder ends the search quietly, and the result
  // tells what was removed until then.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (!IsTemporaryNameOf(candidate, name)) continue;
    std::error_code statError;
    if (!fs::is_regular_file(fs::symlink_status(it->path(), statError))) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) removed = true;
  }
  return removed;
}

void FlushFolder(const fs::path& folder) {
  Descriptor d{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd < 0) Fail("cannot open the folder", folder, errno);
  // Some file systems cannot flush a folder at all; there is nothing more to be done there.
  if (::fsync(d.fd) != 0 && errno != EINVAL && errno != ENOTSUP) Fail("cannot flush the folder", folder, errno);
}

void WriteNewFile(const fs::path& temp, std::string_view data) {
  // O_EXCL with O_CREAT refuses any name that exists, a link included, so nothing planted at the
  // name is written through; O_NOFOLLOW says the same for systems that would follow a link.
  Descriptor d{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
  if (d.fd < 0) Fail("cannot create", temp, errno);
  // The error arrives by value, so close and unlink cannot change what is reported. Release keeps
  // the destructor from closing again.
  auto failAndClean = [&](const std::string& what, int error) {
    ::close(d.Release());
    ::unlink(temp.c_str());
    Fail(what, temp, error);
  };
  const char* at = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(d.fd, at, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      failAndClean("cannot write", errno);
    }
    at += n;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; empty data
    // skips it and leaves an empty file.
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(d.fd) != 0) failAndClean("cannot flush", errno);
  // close can still report a failed write, so its result counts too. The descriptor is released
  // first because it must not be closed twice, even on failure.
  if (::close(d.Release()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    Fail("cannot close", temp, error);
  }
}

void WriteFileAtomically(const fs::path& path, std::string_view data) {
  // Made once per process, so repeated writes of one path use the same temporary name, which the
  // rename or the unlink frees again.
  static const std::string tag = WriterTag();
  const fs::path temp = TemporaryPathOf(path, tag);
  WriteNewFile(temp, data);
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
  // floor rounds down before 1970 as well, so the time of day is never negative: second -1 gives
  // 19691231-235959, and second 86461 gives 19700102-000101.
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
  // symlink_status makes a link with no target count as taken too. Numbering starts at 2 because
  // the plain name is the first.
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
  // A folder or a missing file sets ec, so neither is mistaken for an empty file, which gives 0.
  if (ec) return std::nullopt;
  return size;
}

}  // namespace engine::io
