#pragma once
// UdpSocket: one datagram socket, IPv4 or IPv6, closed when it goes. Every receive has a time
// limit; a datagram carries its sender so a caller can tell a reply from a stray packet.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/net/NetAddress.h"

namespace engine {

struct UdpReceive {
  bool received = false;   // false: the time limit passed first
  std::size_t size = 0;    // bytes stored in the buffer
  bool truncated = false;  // the datagram was longer than the buffer
  NetAddress from;
};

class UdpSocket {
 public:
  // Opens a socket of the family (IPv4 or IPv6); throws NetError when the system refuses.
  explicit UdpSocket(AddressFamily family);
  ~UdpSocket();
  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  AddressFamily family() const { return family_; }
  bool isOpen() const { return fd_ >= 0; }
  void Close();

  // Binds to a local address (port 0 picks a free one); throws NetError.
  void Bind(const NetAddress& local);
  // The bound address and port; empty before the first bind or send.
  NetAddress LocalAddress() const;

  // Sends one datagram without waiting; throws NetError when it cannot be sent.
  void SendTo(const NetAddress& to, std::span<const std::uint8_t> data);

  // Waits at most `timeout` (negative counts as zero) for one datagram from anyone. A timeout
  // is a result, not an error; a socket error throws NetError.
  UdpReceive ReceiveFrom(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout);
  // As ReceiveFrom, but datagrams from any address and port other than `peer` are dropped; the
  // time limit covers the whole wait.
  UdpReceive ReceiveFromPeer(const NetAddress& peer, std::span<std::uint8_t> buffer,
                             std::chrono::milliseconds timeout);

 private:
  int fd_ = -1;
  AddressFamily family_;
};

}  // namespace engine
