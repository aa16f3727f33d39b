/*
 * Turns host text into socket addresses in two separate steps. ParseHostAndPort splits typed text
 * into a name and a port without touching the network; ResolveHost asks the system resolver,
 * blocking its caller, and returns a list without duplicates. Failures are thrown as NetError, so
 * a list that comes back has at least one entry.
 */
#include "engine/net/HostLookup.h"

#include <netdb.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>

#include "engine/net/NetError.h"

namespace engine {

bool IsReservedInvalidName(const std::string& host) {
  std::string name = host;
  // A fully qualified name may end in a dot: "Host.INVALID." becomes "host.invalid" and matches.
  if (!name.empty() && name.back() == '.') name.pop_back();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::string_view kSuffix = ".invalid";
  return name == "invalid" ||
         (name.size() > kSuffix.size() && name.ends_with(kSuffix));
}

std::vector<NetAddress> ResolveHost(const std::string& host, AddressFamily family,
                                    std::uint16_t port) {
  const std::string what = "cannot resolve the host '" + host + "'";
  if (host.empty()) throw NetError(what + ": the name is empty");
  // The reserved domain never resolves; answering here keeps the lookup off the network.
  if (IsReservedInvalidName(host)) throw NetError(what + ": names under .invalid never resolve");

  addrinfo hints{};
  hints.ai_family = family == AddressFamily::IPv4   ? AF_INET
                    : family == AddressFamily::IPv6 ? AF_INET6
                                                    : AF_UNSPEC;
  // One entry per address rather than one per socket type.
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  // EAI_SYSTEM means the cause is in errno, which gai_strerror would not tell.
  if (rc == EAI_SYSTEM) throw NetError(SystemErrorText(what, errno));
  if (rc != 0) throw NetError(what + ": " + gai_strerror(rc));
  // Frees the resolver's list on every way out, including a throw in the loop below.
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, &freeaddrinfo);

  std::vector<NetAddress> out;
  for (addrinfo* ai = found; ai; ai = ai->ai_next) {
    NetAddress a = NetAddress::FromSockaddr(ai->ai_addr, ai->ai_addrlen);
    if (a.empty()) continue;
    // The port is set before the comparison, because the entries already kept carry it. The
    // resolver's order is preserved.
    a = a.WithPort(port);
    if (std::find(out.begin(), out.end(), a) == out.end()) out.push_back(a);
  }
  if (out.empty()) throw NetError(what + ": no IPv4 or IPv6 address");
  return out;
}

NetAddress LookupFirstIPv4(const std::string& host, std::uint16_t port) {
  // front() is valid because ResolveHost throws rather than return an empty list.
  return ResolveHost(host, AddressFamily::IPv4, port).front();
}

HostAndPort ParseHostAndPort(const std::string& text, std::uint16_t defaultPort) {
  HostAndPort out;
  out.port = defaultPort;
  std::string portText;
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string::npos) throw NetError("cannot read the address '" + text + "': no ']'");
    // For "[::1]:123" the bracket closes at index 4, so the host is "::1" and the port text starts
    // at index 6. With nothing after the bracket, the default port stays.
    out.host = text.substr(1, close - 1);
    if (close + 1 < text.size()) {
      if (text[close + 1] != ':')
        throw NetError("cannot read the address '" + text + "': expected ':' after ']'");
      portText = text.substr(close + 2);
      if (portText.empty()) throw NetError("cannot read the address '" + text + "': no port");
    }
  } else {
    const auto colon = text.find(':');
    // More than one colon is a bare IPv6 address, which carries no port.
    if (colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
      out.host = text.substr(0, colon);
      portText = text.substr(colon + 1);
      if (portText.empty()) throw NetError("cannot read the address '" + text + "': no port");
    } else {
      out.host = text;
    }
  }
  if (!portText.empty()) {
    unsigned long value = 0;
    for (char c : portText) {
      // Testing the value before each further digit keeps it from overflowing on long input:
      // "999999" stops at its sixth digit, when the value is 99999. A five-digit excess such as
      // "65536" leaves the loop and is refused by the range check after it.
      if (c < '0' || c > '9' || value > 65535)
        throw NetError("cannot read the port in '" + text + "': use a number from 1 to 65535");
      value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    if (value < 1 || value > 65535)
      throw NetError("cannot read the port in '" + text + "': use a number from 1 to 65535");
    out.port = static_cast<std::uint16_t>(value);
  }
  return out;
}

}  // namespace engine
