#pragma once
// Host-name lookup through the system resolver.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/NetAddress.h"

namespace engine {

// The addresses of `host` (a name or a numeric address) in the resolver's order, without
// duplicates, each carrying `port`. Throws NetError naming the host when nothing is found.
// Names under the reserved "invalid" domain fail at once without asking the network. Blocks for
// as long as the system resolver takes (its own timeouts apply), so call it off the main thread.
std::vector<NetAddress> ResolveHost(const std::string& host,
                                    AddressFamily family = AddressFamily::Any,
                                    std::uint16_t port = 0);

// The first IPv4 address of `host`, carrying `port`. Throws NetError as ResolveHost does.
NetAddress LookupFirstIPv4(const std::string& host, std::uint16_t port);

// A "host:port" setting split in two ("[::1]:123" for a numeric IPv6 host); without a port,
// `defaultPort`. Throws NetError naming the text when the port is not a number from 1 to 65535.
struct HostAndPort {
  std::string host;
  std::uint16_t port = 0;
};
HostAndPort ParseHostAndPort(const std::string& text, std::uint16_t defaultPort);

// True for "invalid" and any name under it (any letter case, trailing dot allowed).
bool IsReservedInvalidName(const std::string& host);

}  // namespace engine
