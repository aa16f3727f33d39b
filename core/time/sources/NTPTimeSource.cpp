#include "core/time/sources/NTPTimeSource.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <exception>
#include <future>
#include <random>

#include "core/Logger.h"
#include "engine/core/Engine.h"
#include "engine/net/BackgroundWork.h"
#include "engine/net/HostLookup.h"
#include "engine/net/NetError.h"
#include "engine/net/UdpSocket.h"

namespace Studio::Time {

namespace {

constexpr std::size_t kPacketSize = 48;
constexpr std::size_t kOriginateOffset = 24;
constexpr std::size_t kTransmitOffset = 40;

std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint32_t raw;
  std::memcpy(&raw, bytes.data() + offset, sizeof raw);
  return std::endian::native == std::endian::little ? NTPTimeSource::SwapEndianness(raw) : raw;
}

std::uint64_t ReadBigEndian64(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return (std::uint64_t{ReadBigEndian32(bytes, offset)} << 32) | ReadBigEndian32(bytes, offset + 4);
}

void WriteBigEndian64(std::span<std::uint8_t> bytes, std::size_t offset, std::uint64_t v) {
  for (int i = 7; i >= 0; --i) {
    bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v & 0xFF);
    v >>= 8;
  }
}

}  // namespace

std::uint32_t NTPTimeSource::SwapEndianness(std::uint32_t x) {
  return ((x & 0x000000FFu) << 24) | ((x & 0x0000FF00u) << 8) | ((x & 0x00FF0000u) >> 8) |
         ((x & 0xFF000000u) >> 24);
}

DateTime NTPTimeSource::TimestampToDateTime(std::uint32_t seconds, std::uint32_t fraction) {
  static const std::int64_t kEra0 = CalendarTicks(1900, 1, 1);
  std::uint64_t wholeSeconds = seconds;
  // Era 0 ran out in February 2036; a clock this game meets reads below 2^31 only in era 1.
  if (seconds < 0x80000000u) wholeSeconds += 0x100000000ull;
  const std::uint64_t milliseconds = wholeSeconds * 1000 + ((std::uint64_t{fraction} * 1000) >> 32);
  return DateTimeFromTicks(kEra0 + static_cast<std::int64_t>(milliseconds) * kTicksPerMillisecond);
}

DateTime NTPTimeSource::ReadReply(std::span<const std::uint8_t> reply, std::uint64_t sentTransmit) {
  using engine::NetError;
  if (reply.size() != kPacketSize)
    throw NetError("the NTP reply has " + std::to_string(reply.size()) + " bytes instead of 48");
  const int leap = reply[0] >> 6;
  const int mode = reply[0] & 0x07;
  const int stratum = reply[1];
  if (mode != 4) throw NetError("the NTP reply is not from a server (mode " + std::to_string(mode) + ")");
  if (leap == 3) throw NetError("the NTP server says its clock is not synchronised");
  if (stratum < 1 || stratum > 15)
    throw NetError("the NTP server refused or is unsynchronised (stratum " + std::to_string(stratum) + ")");
  // A reply must echo our transmit time; anything else is stale or forged.
  if (ReadBigEndian64(reply, kOriginateOffset) != sentTransmit)
    throw NetError("the NTP reply does not answer this request");
  // A zero transmit time is a server that has no time to give; read as a date it would land in
  // the era that began in 2036, well inside the accepted years.
  if (ReadBigEndian64(reply, kTransmitOffset) == 0) throw NetError("the NTP reply holds no transmit time");
  const DateTime t = TimestampToDateTime(ReadBigEndian32(reply, kTransmitOffset),
                                         ReadBigEndian32(reply, kTransmitOffset + 4));
  if (!IsAcceptedNetworkTime(t)) throw NetError("the NTP server's time is not between 2020 and 2100");
  return t;
}

DateTime NTPTimeSource::GetNetworkTime(const std::string& hostPort, engine::CancelToken token) {
  using engine::NetError;
  const engine::HostAndPort where = engine::ParseHostAndPort(hostPort, 123);
  const engine::NetAddress server = engine::LookupFirstIPv4(where.host, where.port);

  std::array<std::uint8_t, kPacketSize> packet{};
  packet[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
  // A random transmit time, echoed by the server, ties the reply to this request.
  std::random_device rd;
  const std::uint64_t transmit = (std::uint64_t{rd()} << 32) | rd();
  WriteBigEndian64(packet, kTransmitOffset, transmit);

  engine::UdpSocket socket(engine::AddressFamily::IPv4);
  socket.SendTo(server, packet);
  std::array<std::uint8_t, kPacketSize + 1> reply{};  // one spare byte shows a longer datagram
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kReceiveTimeoutMs);
  // Short waits, so a cancelled query ends soon when the game quits.
  while (!token.cancelled()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    engine::UdpReceive r =
        socket.ReceiveFromPeer(server, reply, std::min(left, std::chrono::milliseconds(100)));
    if (!r.received) continue;
    return ReadReply(std::span<const std::uint8_t>(reply.data(), r.size), transmit);
  }
  if (token.cancelled()) throw NetError("the NTP query to " + server.ToString() + " was cancelled");
  throw NetError("no NTP reply from " + server.ToString() + " within " +
                 std::to_string(kReceiveTimeoutMs) + " ms");
}

void NTPTimeSource::RequestTime(std::function<void(DateTime)> onSuccess, std::function<void()> onFailed) {
  _onSuccess = std::move(onSuccess);
  _onFailed = std::move(onFailed);
  if (!StartRoutine(RequestRoutine())) {
    // An inactive source can run nothing; saying so lets the manager ask the next one.
    if (auto failed = _onFailed) failed();
  }
}

void NTPTimeSource::CancelRequest() {
  _onSuccess = nullptr;
  _onFailed = nullptr;
  StopAllRoutines();
}

engine::Routine NTPTimeSource::RequestRoutine() {
  engine::Engine& eng = engine::Engine::Current();
  std::optional<DateTime> received;
  std::future<DateTime> task;
  try {
    const std::string host = eng.settings.GetString("time.ntpHost", kDefaultHost);
    engine::CancelToken token;  // cancelled only when the game quits mid-query
    task = eng.Service<engine::BackgroundWork>().Start<DateTime>([host, token] { return GetNetworkTime(host, token); },
                                                                 token);
  } catch (const std::exception& ex) {
    Logger::LogWarning(this, std::string("NTP request failed: ") + ex.what());
  }
  if (task.valid()) {
    // Looked at once a frame, so a silent server never holds the frame; the wait is real time,
    // as the exchange on the wire is.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(kWaitSeconds));
    while (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready && Clock::now() < deadline)
      co_await engine::NextFrame();
    if (task.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      try {
        received = task.get();
      } catch (const std::exception& ex) {
        Logger::LogWarning(this, std::string("NTP request failed: ") + ex.what());
      }
    } else {
      Logger::LogWarning(this, "No NTP answer within 1 s");
    }
  }
  if (received) {
    if (auto success = _onSuccess) success(*received);
  } else {
    if (auto failed = _onFailed) failed();
  }
  co_return;
}

}  // namespace Studio::Time
