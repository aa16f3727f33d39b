#pragma once
// NetAddress: an IPv4 or IPv6 address with a port, as the socket calls take and report it.
#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class AddressFamily { Any = 0, IPv4 = 1, IPv6 = 2 };

class NetAddress {
 public:
  NetAddress() = default;  // no address; empty() is true

  // Copies a socket address of family AF_INET or AF_INET6; anything else gives an empty one.
  static NetAddress FromSockaddr(const sockaddr* addr, socklen_t length);
  // Reads a numeric address ("127.0.0.1", "::1"); never looks a name up.
  static std::optional<NetAddress> Parse(const std::string& numericHost, std::uint16_t port);
  static NetAddress Loopback(AddressFamily family, std::uint16_t port);

  bool empty() const { return length_ == 0; }
  AddressFamily family() const;
  std::uint16_t port() const;
  NetAddress WithPort(std::uint16_t port) const;
  bool IsLoopback() const;

  // "127.0.0.1" or "::1".
  std::string HostText() const;
  // "127.0.0.1:123" or "[::1]:123".
  std::string ToString() const;

  // Same address, whatever the port.
  bool SameHost(const NetAddress& other) const;
  // Same address and port.
  bool operator==(const NetAddress& other) const;

  const sockaddr* sockaddrPtr() const { return reinterpret_cast<const sockaddr*>(&storage_); }
  socklen_t length() const { return length_; }

 private:
  sockaddr_storage storage_{};
  socklen_t length_ = 0;
};

}  // namespace engine
