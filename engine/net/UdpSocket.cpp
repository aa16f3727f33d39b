/*
 * Owns one non-blocking datagram descriptor, with -1 meaning closed. Sending and binding first
 * check that the socket is open and that the address is of its family, so mistakes get a clear
 * text instead of a system code. Both receive calls share one loop that waits with poll, reads,
 * and goes back to waiting when what arrived does not count.
 */
#include "engine/net/UdpSocket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "engine/net/NetError.h"

namespace engine {

namespace {
int SystemFamily(AddressFamily f) { return f == AddressFamily::IPv6 ? AF_INET6 : AF_INET; }
}  // namespace

// Any opens an IPv4 socket, and family_ records that choice for the later family checks.
UdpSocket::UdpSocket(AddressFamily family)
    : family_(family == AddressFamily::IPv6 ? AddressFamily::IPv6 : AddressFamily::IPv4) {
  // Non-blocking, so a receive after a readiness report can never hang.
  fd_ = ::socket(SystemFamily(family_), SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw NetError(SystemErrorText("cannot open a UDP socket", errno));
}

UdpSocket::~UdpSocket() { Close(); }

// The source is left with -1, so its destructor closes nothing and its isOpen() turns false.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), family_(other.family_) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    family_ = other.family_;
  }
  return *this;
}

void UdpSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  // Makes a second Close harmless; the system may already have given the old number to another
  // file.
  fd_ = -1;
}

void UdpSocket::Bind(const NetAddress& local) {
  if (!isOpen()) throw NetError("cannot bind a closed UDP socket");
  if (local.family() != family_)
    throw NetError("cannot bind the UDP socket to " + local.ToString() + ": wrong address family");
  if (::bind(fd_, local.sockaddrPtr(), local.length()) != 0)
    throw NetError(SystemErrorText("cannot bind the UDP socket to " + local.ToString(), errno));
}

NetAddress UdpSocket::LocalAddress() const {
  if (!isOpen()) return {};
  sockaddr_storage s{};
  socklen_t len = sizeof s;
  if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&s), &len) != 0) return {};
  NetAddress a = NetAddress::FromSockaddr(reinterpret_cast<sockaddr*>(&s), len);
  // An unbound socket reports port 0, which is turned into an empty address.
  return a.port() == 0 ? NetAddress() : a;
}

void UdpSocket::SendTo(const NetAddress& to, std::span<const std::uint8_t> data) {
  const std::string what = "cannot send a datagram to " + to.ToString();
  if (!isOpen()) throw NetError(what + ": the socket is closed");
  if (to.family() != family_) throw NetError(what + ": wrong address family for this socket");
  ssize_t sent;
  do {
    sent = ::sendto(fd_, data.data(), data.size(), MSG_NOSIGNAL, to.sockaddrPtr(), to.length());
  } while (sent < 0 && errno == EINTR);
  // A full send buffer also ends here, since the non-blocking socket reports it instead of
  // waiting.
  if (sent < 0) throw NetError(SystemErrorText(what, errno));
  if (static_cast<std::size_t>(sent) != data.size()) throw NetError(what + ": sent only in part");
}

UdpReceive UdpSocket::ReceiveFrom(std::span<std::uint8_t> buffer,
                                  std::chrono::milliseconds timeout) {
  // An empty peer switches the sender check off.
  return ReceiveFromPeer(NetAddress(), buffer, timeout);
}

UdpReceive UdpSocket::ReceiveFromPeer(const NetAddress& peer, std::span<std::uint8_t> buffer,
                                      std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  if (!isOpen()) throw NetError("cannot receive on a closed UDP socket");
  // Fixed once, so strays and interruptions do not restart the clock: with 500 ms allowed and a
  // stray after 200, about 300 remain.
  const auto deadline = Clock::now() + std::max(timeout, std::chrono::milliseconds(0));
  while (true) {
    // Rounded up so that 0.4 ms left waits 1 ms rather than giving up early.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    // A negative value would make poll wait without limit. Zero still looks once, so a datagram
    // already queued is returned even with a zero timeout.
    if (left.count() < 0) left = std::chrono::milliseconds(0);
    pollfd p{fd_, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw NetError(SystemErrorText("cannot wait for a datagram", errno));
    }
    if (ready == 0) return {};
    sockaddr_storage s{};
    socklen_t len = sizeof s;
    // MSG_TRUNC makes the call return the datagram's full length even when the buffer is smaller.
    ssize_t n = ::recvfrom(fd_, buffer.data(), buffer.size(), MSG_TRUNC,
                           reinterpret_cast<sockaddr*>(&s), &len);
    if (n < 0) {
      // The datagram can be gone by the time it is read, for instance dropped for a bad checksum,
      // so the wait goes on.
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      // An earlier send's "port unreachable" surfaces here on some systems; it says nothing
      // about the reply still awaited.
      if (errno == ECONNREFUSED) continue;
      throw NetError(SystemErrorText("cannot receive a datagram", errno));
    }
    UdpReceive r;
    r.from = NetAddress::FromSockaddr(reinterpret_cast<sockaddr*>(&s), len);
    if (!peer.empty() && !(r.from == peer)) continue;
    // Set apart from the size because an empty datagram is a valid one, with size 0.
    r.received = true;
    // A datagram of 140 bytes in a buffer of 100 gives n = 140, so truncated is true and size is
    // 100.
    r.truncated = static_cast<std::size_t>(n) > buffer.size();
    r.size = r.truncated ? buffer.size() : static_cast<std::size_t>(n);
    return r;
  }
}

}  // namespace engine
