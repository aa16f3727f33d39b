/*
 * Keeps a socket address in storage large enough for either family, with length_ telling whether
 * there is one at all. Both FromSockaddr and Parse fill it through the same copy, and the
 * accessors choose the IPv4 or IPv6 view by family(). Ports are kept in network byte order and
 * converted on the way in and out.
 */
#include "engine/net/NetAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace engine {

namespace {
const sockaddr_in& V4(const sockaddr_storage& s) { return reinterpret_cast<const sockaddr_in&>(s); }
const sockaddr_in6& V6(const sockaddr_storage& s) {
  return reinterpret_cast<const sockaddr_in6&>(s);
}
}  // namespace

// A null pointer, another family or a length too short for its family gives an empty address, so a
// cut-off structure is never read past its end.
NetAddress NetAddress::FromSockaddr(const sockaddr* addr, socklen_t length) {
  NetAddress a;
  if (!addr) return a;
  if (addr->sa_family == AF_INET && length >= static_cast<socklen_t>(sizeof(sockaddr_in))) {
    std::memcpy(&a.storage_, addr, sizeof(sockaddr_in));
    a.length_ = sizeof(sockaddr_in);
  } else if (addr->sa_family == AF_INET6 &&
             length >= static_cast<socklen_t>(sizeof(sockaddr_in6))) {
    std::memcpy(&a.storage_, addr, sizeof(sockaddr_in6));
    a.length_ = sizeof(sockaddr_in6);
  }
  return a;
}

std::optional<NetAddress> NetAddress::Parse(const std::string& numericHost, std::uint16_t port) {
  NetAddress a;
  sockaddr_in v4{};
  if (inet_pton(AF_INET, numericHost.c_str(), &v4.sin_addr) == 1) {
    v4.sin_family = AF_INET;
    v4.sin_port = htons(port);
    return FromSockaddr(reinterpret_cast<const sockaddr*>(&v4), sizeof v4);
  }
  std::string host = numericHost;
  // "[::1]" has 5 characters, so 3 are kept from position 1, giving "::1". "[]" is left as it is
  // and fails to parse.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  sockaddr_in6 v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1) {
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(port);
    return FromSockaddr(reinterpret_cast<const sockaddr*>(&v6), sizeof v6);
  }
  return std::nullopt;
}

// Any gives the IPv4 address. Both literals parse, so the optional holds a value.
NetAddress NetAddress::Loopback(AddressFamily family, std::uint16_t port) {
  return *Parse(family == AddressFamily::IPv6 ? "::1" : "127.0.0.1", port);
}

AddressFamily NetAddress::family() const {
  if (empty()) return AddressFamily::Any;
  return storage_.ss_family == AF_INET6 ? AddressFamily::IPv6 : AddressFamily::IPv4;
}

std::uint16_t NetAddress::port() const {
  if (empty()) return 0;
  return ntohs(family() == AddressFamily::IPv6 ? V6(storage_).sin6_port : V4(storage_).sin_port);
}

// An empty address stays empty, as it has no port field to set.
NetAddress NetAddress::WithPort(std::uint16_t p) const {
  NetAddress a = *this;
  if (a.family() == AddressFamily::IPv6)
    reinterpret_cast<sockaddr_in6&>(a.storage_).sin6_port = htons(p);
  else if (a.family() == AddressFamily::IPv4)
    reinterpret_cast<sockaddr_in&>(a.storage_).sin_port = htons(p);
  return a;
}

bool NetAddress::IsLoopback() const {
  if (family() == AddressFamily::IPv4) return (ntohl(V4(storage_).sin_addr.s_addr) >> 24) == 127;
  if (family() == AddressFamily::IPv6) return IN6_IS_ADDR_LOOPBACK(&V6(storage_).sin6_addr);
  return false;
}

std::string NetAddress::HostText() const {
  char text[INET6_ADDRSTRLEN] = {};
  if (family() == AddressFamily::IPv4)
    inet_ntop(AF_INET, &V4(storage_).sin_addr, text, sizeof text);
  else if (family() == AddressFamily::IPv6)
    inet_ntop(AF_INET6, &V6(storage_).sin6_addr, text, sizeof text);
  return text;
}

std::string NetAddress::ToString() const {
  if (empty()) return "(no address)";
  std::string host = HostText();
  if (family() == AddressFamily::IPv6) host = "[" + host + "]";
  return host + ":" + std::to_string(port());
}

bool NetAddress::SameHost(const NetAddress& other) const {
  // An empty address matches nothing here, not even another empty one.
  if (family() != other.family() || empty()) return false;
  if (family() == AddressFamily::IPv4)
    return V4(storage_).sin_addr.s_addr == V4(other.storage_).sin_addr.s_addr;
  // The scope id tells apart equal link-local addresses on different interfaces.
  return std::memcmp(&V6(storage_).sin6_addr, &V6(other.storage_).sin6_addr,
                     sizeof(in6_addr)) == 0 &&
         V6(storage_).sin6_scope_id == V6(other.storage_).sin6_scope_id;
}

bool NetAddress::operator==(const NetAddress& other) const {
  // Needed because SameHost refuses empty addresses; two empty ones are equal here.
  if (empty() || other.empty()) return empty() && other.empty();
  return SameHost(other) && port() == other.port();
}

}  // namespace engine
