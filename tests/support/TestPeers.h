#pragma once
// Real network peers on loopback for the network tests: a chrony NTP server and the local
// HTTP(S) time endpoint of tools/testpeers, each started by the test and stopped when its
// object goes. Certificates are made at test time, in a temporary folder.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/NetAddress.h"
#include "engine/net/UdpSocket.h"

extern char** environ;

namespace testpeers {

namespace fs = std::filesystem;

// The source tree, as the build names it: a compiler cache may rewrite source paths relative to
// the build folder, which the tests do not run in.
inline fs::path ProjectRoot() { return fs::path(LF_SOURCE_DIR); }
inline fs::path PeerScripts() { return ProjectRoot() / "tools" / "testpeers"; }

// Runs a shell command and gives its exit code (-1 when it did not exit by itself), with what it
// wrote to standard output in `output`, byte for byte.
inline int RunCommand(const std::string& command, std::string& output) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int raw = ::pclose(pipe);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The full path of a program on PATH or in the system folders, or empty.
inline std::string FindProgram(const std::string& name) {
  std::vector<std::string> dirs;
  if (const char* path = std::getenv("PATH")) {
    std::string p = path;
    std::size_t start = 0;
    while (start <= p.size()) {
      auto end = p.find(':', start);
      if (end == std::string::npos) end = p.size();
      dirs.push_back(p.substr(start, end - start));
      start = end + 1;
    }
  }
  for (const char* d : {"/usr/sbin", "/sbin", "/usr/bin", "/bin"}) dirs.emplace_back(d);
  for (const auto& d : dirs) {
    if (d.empty()) continue;
    fs::path candidate = fs::path(d) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("lanternfield-peer-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A child process whose standard output the test reads line by line; standard error goes to
// a file so a failing test can show it.
class PeerProcess {
 public:
  PeerProcess(std::vector<std::string> argv, const fs::path& errorLog) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own process group, so stopping it reaches what it started and nothing else.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    int rc = posix_spawn(&pid_, args[0], &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(fds[1]);
    out_ = fds[0];
    if (rc != 0) {
      ::close(out_);
      pid_ = -1;
      throw std::runtime_error("cannot start " + argv[0]);
    }
  }
  ~PeerProcess() {
    Stop();
    if (out_ >= 0) ::close(out_);
  }
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  // The next line of standard output, or none when the time passes or the output ends.
  std::optional<std::string> ReadLine(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
      auto nl = buffer_.find('\n');
      if (nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[512];
      ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // Ends the process (terminate, then kill after 3 s) and reaps it.
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    for (int i = 0; i < 300; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  bool running() const { return pid_ > 0; }
  // The process has not ended by itself (yet).
  bool Alive() {
    if (pid_ <= 0) return false;
    if (::waitpid(pid_, nullptr, WNOHANG) != pid_) return true;
    pid_ = -1;
    return false;
  }
  // Ends the process as a power cut or the system's task killer would: SIGKILL, no chance to
  // finish anything; then reaps it.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

// A port that was free a moment ago on 127.0.0.1 (UDP).
inline std::uint16_t FreeUdpPort() {
  engine::UdpSocket s(engine::AddressFamily::IPv4);
  s.Bind(engine::NetAddress::Loopback(engine::AddressFamily::IPv4, 0));
  return s.LocalAddress().port();
}

// One NTP client exchange with a server; true when a 48-byte reply came back in time.
inline bool NtpAnswers(std::uint16_t port, std::chrono::milliseconds limit) {
  engine::UdpSocket s(engine::AddressFamily::IPv4);
  std::array<std::uint8_t, 48> packet{};
  packet[0] = 0x1B;
  packet[43] = 1;  // some transmit time, echoed back
  auto peer = engine::NetAddress::Loopback(engine::AddressFamily::IPv4, port);
  s.SendTo(peer, packet);
  std::array<std::uint8_t, 64> reply{};
  auto r = s.ReceiveFromPeer(peer, reply, limit);
  return r.received && r.size == 48;
}

// chronyd serving its local clock at stratum 8 on 127.0.0.1; it never touches the system clock.
class LocalNtpServer {
 public:
  static bool Available() { return !FindProgram("chronyd").empty(); }

  // Starts the server and waits until it answers; false (with `why` set) when it did not.
  bool Start(std::string& why) {
    port_ = FreeUdpPort();
    const fs::path conf = dir_.path() / "chrony.conf";
    std::ofstream(conf) << "port " << port_ << "\n"
                        << "bindaddress 127.0.0.1\n"
                        << "local stratum 8\n"
                        << "allow 127.0.0.1\n"
                        << "cmdport 0\n"
                        << "bindcmdaddress /\n"
                        << "pidfile " << (dir_.path() / "chronyd.pid").string() << "\n"
                        << "driftfile " << (dir_.path() / "chrony.drift").string() << "\n";
    // -x: leave the clock alone; -d: stay in the foreground; -u root: the temporary folder is ours.
    process_ = std::make_unique<PeerProcess>(
        std::vector<std::string>{FindProgram("chronyd"), "-x", "-d", "-u", "root", "-f", conf.string()},
        dir_.path() / "chronyd.log");
    for (int i = 0; i < 50; ++i) {
      if (NtpAnswers(port_, std::chrono::milliseconds(100))) return true;
    }
    std::ifstream log(dir_.path() / "chronyd.log");
    why = "chronyd did not answer on port " + std::to_string(port_) + ": " +
          std::string(std::istreambuf_iterator<char>(log), {});
    return false;
  }
  void Stop() {
    if (process_) process_->Stop();
  }
  std::uint16_t port() const { return port_; }
  std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  TempDir dir_;
  std::unique_ptr<PeerProcess> process_;
  std::uint16_t port_ = 0;
};

// Certificates made by tools/testpeers/make-test-certs for this test run.
class TestCertificates {
 public:
  static bool Available() { return !FindProgram("openssl").empty(); }
  TestCertificates() {
    const std::string cmd = (PeerScripts() / "make-test-certs").string() + " '" + dir_.path().string() + "'";
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("make-test-certs failed");
  }
  fs::path ca() const { return dir_.path() / "ca.pem"; }
  fs::path cert(const std::string& name) const { return dir_.path() / (name + ".pem"); }
  fs::path key(const std::string& name) const { return dir_.path() / (name + ".key"); }

 private:
  TempDir dir_;
};

struct TimeEndpointOptions {
  const TestCertificates* certs = nullptr;  // none: plain HTTP
  std::string certName = "server";
  std::string time;  // the answered time text; empty: the current time
  double slowSeconds = 15;
};

// tools/testpeers/time_http_server.py on 127.0.0.1; HTTPS with the named certificate, or plain
// HTTP when none is named.
class LocalTimeEndpoint {
 public:
  using Options = TimeEndpointOptions;
  explicit LocalTimeEndpoint(const Options& o = Options()) {
    std::vector<std::string> argv{FindProgram("python3"), (PeerScripts() / "time_http_server.py").string(),
                                  "--slow", std::to_string(o.slowSeconds)};
    if (o.certs) {
      argv.insert(argv.end(), {"--cert", o.certs->cert(o.certName).string(), "--key", o.certs->key(o.certName).string()});
      scheme_ = "https";
    }
    if (!o.time.empty()) argv.insert(argv.end(), {"--time", o.time});
    process_ = std::make_unique<PeerProcess>(argv, dir_.path() / "server.log");
    auto line = process_->ReadLine(std::chrono::seconds(10));
    if (!line || !line->starts_with("port ")) throw std::runtime_error("the local time endpoint did not start");
    port_ = static_cast<std::uint16_t>(std::stoi(line->substr(5)));
  }
  // "https://127.0.0.1:N" + path.
  std::string Url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::uint16_t port() const { return port_; }

 private:
  TempDir dir_;
  std::unique_ptr<PeerProcess> process_;
  std::string scheme_ = "http";
  std::uint16_t port_ = 0;
};

}  // namespace testpeers
