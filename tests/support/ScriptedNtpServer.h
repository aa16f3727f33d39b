#pragma once
// An NTP server on loopback whose every answer the test writes: for a client that must meet a
// wrong or hostile time, which a real server will not serve. Each request is answered on the
// server's own thread with what `answer` builds from it, after `delay`; `strangerFirst` makes
// another socket answer first, as a spoofer would.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/NetAddress.h"
#include "engine/net/UdpSocket.h"
#include "engine/time/DateTime.h"

namespace testsupport {

using NtpPacket = std::vector<std::uint8_t>;

inline void NtpPut32(NtpPacket& p, std::size_t at, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) {
    p[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v & 0xFF);
    v >>= 8;
  }
}
inline void NtpPut64(NtpPacket& p, std::size_t at, std::uint64_t v) {
  NtpPut32(p, at, static_cast<std::uint32_t>(v >> 32));
  NtpPut32(p, at + 4, static_cast<std::uint32_t>(v));
}
inline std::uint64_t NtpGet64(const NtpPacket& p, std::size_t at) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < 8; ++i) v = (v << 8) | p[at + i];
  return v;
}

// A sound server reply (stratum 2) to a request whose transmit time was `echo`, carrying the
// transmit time `seconds` (since 1900, in the era of its value) and `fraction`.
inline NtpPacket NtpReply(std::uint64_t echo, std::uint32_t seconds, std::uint32_t fraction = 0) {
  NtpPacket p(48, 0);
  p[0] = 0x24;  // leap 0, version 4, mode 4
  p[1] = 2;
  NtpPut64(p, 24, echo);
  NtpPut32(p, 40, seconds);
  NtpPut32(p, 44, fraction);
  return p;
}

// A sound reply to `request` that says `time` (whole seconds).
inline NtpPacket NtpReplyAt(const NtpPacket& request, engine::DateTime time) {
  const std::int64_t era0 = engine::DateTime(1900, 1, 1).Ticks();
  const auto seconds = static_cast<std::uint64_t>((time.Ticks() - era0) / engine::TimeSpan::TicksPerSecond);
  return NtpReply(NtpGet64(request, 40), static_cast<std::uint32_t>(seconds));
}

class ScriptedNtpServer {
 public:
  explicit ScriptedNtpServer(std::function<NtpPacket(const NtpPacket&)> answer,
                             std::chrono::milliseconds delay = std::chrono::milliseconds(0), bool strangerFirst = false)
      : socket_(engine::AddressFamily::IPv4) {
    using engine::AddressFamily;
    socket_.Bind(engine::NetAddress::Loopback(AddressFamily::IPv4, 0));
    port_ = socket_.LocalAddress().port();
    thread_ = std::thread([this, answer = std::move(answer), delay, strangerFirst] {
      std::array<std::uint8_t, 64> buf{};
      while (!stop_) {
        auto r = socket_.ReceiveFrom(buf, std::chrono::milliseconds(50));
        if (!r.received) continue;
        NtpPacket request(buf.begin(), buf.begin() + static_cast<long>(r.size));
        NtpPacket reply = answer(request);
        if (strangerFirst) {
          engine::UdpSocket stranger(AddressFamily::IPv4);
          NtpPacket forged = reply;
          NtpPut32(forged, 40, static_cast<std::uint32_t>(NtpGet64(reply, 40) >> 32) + 3600);
          stranger.SendTo(r.from, forged);
        }
        std::this_thread::sleep_for(delay);
        socket_.SendTo(r.from, reply);
        ++answered_;
      }
    });
  }
  ~ScriptedNtpServer() {
    stop_ = true;
    thread_.join();
  }
  ScriptedNtpServer(const ScriptedNtpServer&) = delete;
  ScriptedNtpServer& operator=(const ScriptedNtpServer&) = delete;

  std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  int answered() const { return answered_; }

 private:
  engine::UdpSocket socket_;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> answered_{0};
  std::thread thread_;
};

}  // namespace testsupport
