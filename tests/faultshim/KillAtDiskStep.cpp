// A fault injector for the kill-at-every-write tests, loaded into the game with LD_PRELOAD. It
// counts the steps the game takes on the disk in one folder - a file created, written, flushed,
// renamed or removed, the folder flushed - and kills the process (SIGKILL, as a power cut or the
// system would) just before the chosen one. The environment says what to do:
//   LF_FAULT_DIR=<folder>        the folder whose steps count (an absolute path)
//   LF_FAULT_KILL_AT=<n>         kill just before the n-th step (counting from 1); unset: count only
//   LF_FAULT_TRACE=<file>        append "<n> <step> <name>" for every step
//   LF_FAULT_SNAPSHOTS=<folder>  after every step that completes a save (a single file renamed into
//                                place, or a commit's journal removed), copy the folder's .dat
//                                files into <folder>/<n>/: the states a kill may leave
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

template <class F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using OpenFn = int (*)(const char*, int, ...);
using WriteFn = ssize_t (*)(int, const void*, size_t);
using FsyncFn = int (*)(int);
using RenameFn = int (*)(const char*, const char*);
using UnlinkFn = int (*)(const char*);

struct Shim {
  std::string dir;  // with a trailing '/'
  long killAt = -1;
  std::string trace;
  std::string snapshots;
  std::atomic<long> steps{0};
  std::mutex mutex;
  bool on = false;

  Shim() {
    const char* d = std::getenv("LF_FAULT_DIR");
    if (!d || !*d) return;
    dir = d;
    if (dir.back() != '/') dir += '/';
    if (const char* k = std::getenv("LF_FAULT_KILL_AT")) killAt = std::atol(k);
    if (const char* t = std::getenv("LF_FAULT_TRACE")) trace = t;
    if (const char* s = std::getenv("LF_FAULT_SNAPSHOTS")) snapshots = s;
    on = true;
  }

  // The name inside the folder, or none when the path is not in it.
  const char* Inside(const std::string& path) const {
    if (path.size() + 1 == dir.size() && dir.compare(0, path.size(), path) == 0) return ".";
    if (path.compare(0, dir.size(), dir) != 0) return nullptr;
    return path.c_str() + dir.size();
  }

  std::string PathOfDescriptor(int fd) const {
    if (fd <= 2) return {};
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0) return {};
    target[n] = '\0';
    return target;
  }

  void Step(const char* what, const std::string& path) {
    if (!on) return;
    const char* name = Inside(path);
    if (!name) return;
    const long n = ++steps;
    if (n == killAt) ::kill(::getpid(), SIGKILL);
    if (!trace.empty()) {
      std::lock_guard lock(mutex);
      if (FILE* f = std::fopen(trace.c_str(), "a")) {
        std::fprintf(f, "%ld %s %s\n", n, what, name);
        std::fclose(f);
      }
    }
  }

  bool JournalThere() const {
    struct stat st {};
    return ::stat((dir + "saves.journal").c_str(), &st) == 0;
  }

  void Snapshot() {
    if (!on || snapshots.empty()) return;
    std::lock_guard lock(mutex);
    const std::string to = snapshots + "/" + std::to_string(steps.load());
    ::mkdir(to.c_str(), 0755);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name.size() < 5 || name.compare(name.size() - 4, 4, ".dat") != 0) continue;
      FILE* in = std::fopen((dir + name).c_str(), "rb");
      FILE* out = in ? std::fopen((to + "/" + name).c_str(), "wb") : nullptr;
      char buf[65536];
      for (size_t k; out && (k = std::fread(buf, 1, sizeof buf, in)) > 0;) std::fwrite(buf, 1, k, out);
      if (out) std::fclose(out);
      if (in) std::fclose(in);
    }
    ::closedir(d);
  }
};

Shim& TheShim() {
  static Shim shim;
  return shim;
}

bool EndsWith(const std::string& s, const char* end) {
  const std::size_t n = std::strlen(end);
  return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  static const OpenFn real = Real<OpenFn>("open");
  mode_t mode = 0;
  if (flags & O_CREAT) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
    TheShim().Step("create", path);
  }
  return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  static const OpenFn real = Real<OpenFn>("open64");
  mode_t mode = 0;
  if (flags & O_CREAT) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
    TheShim().Step("create", path);
  }
  return real(path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
  static const WriteFn real = Real<WriteFn>("write");
  if (TheShim().on && fd > 2) TheShim().Step("write", TheShim().PathOfDescriptor(fd));
  return real(fd, data, size);
}

int fsync(int fd) {
  static const FsyncFn real = Real<FsyncFn>("fsync");
  if (TheShim().on) TheShim().Step("flush", TheShim().PathOfDescriptor(fd));
  return real(fd);
}

int rename(const char* from, const char* to) {
  static const RenameFn real = Real<RenameFn>("rename");
  Shim& shim = TheShim();
  shim.Step("rename", to);
  const int result = real(from, to);
  if (result == 0 && shim.on && shim.Inside(to) && EndsWith(to, ".dat") && !shim.JournalThere()) shim.Snapshot();
  return result;
}

int unlink(const char* path) {
  static const UnlinkFn real = Real<UnlinkFn>("unlink");
  Shim& shim = TheShim();
  shim.Step("remove", path);
  const int result = real(path);
  if (result == 0 && shim.on && shim.Inside(path) && EndsWith(path, "/saves.journal")) shim.Snapshot();
  return result;
}

}  // extern "C"
