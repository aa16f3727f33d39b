/*
 * Checks the two steps from a host setting to an address: ParseHostAndPort splits the text, and
 * LookupFirstIPv4 resolves the host. Both report failure as NetError.
 */
#include <gtest/gtest.h>

#include "engine/net/HostLookup.h"
#include "engine/net/NetError.h"

using namespace engine;

namespace {

TEST(HostAndPortTest, SplitsTheSettingOrFallsBackToTheDefaultPort) {
  struct Case {
    const char* text;
    const char* host;
    std::uint16_t port;
  };
  // An IPv6 address has colons of its own, so a port can follow it only after brackets. The bare
  // "::1" is therefore all host and gets the default port 123.
  const Case cases[] = {
      {"pool.ntp.org:123", "pool.ntp.org", 123},
      {"pool.ntp.org", "pool.ntp.org", 123},
      {"127.0.0.1:40123", "127.0.0.1", 40123},
      {"[::1]:5000", "::1", 5000},
      {"[::1]", "::1", 123},
      {"::1", "::1", 123},
      {"time.example.org:65535", "time.example.org", 65535},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    HostAndPort hp = ParseHostAndPort(c.text, 123);
    EXPECT_EQ(hp.host, c.host);
    EXPECT_EQ(hp.port, c.port);
  }
}

TEST(HostAndPortTest, RejectsPortsThatAreNotPortNumbers) {
  // 65536 is one above the largest port, and the twenty-digit number exceeds even 64 bits, so it
  // must not wrap into range.
  for (const char* text : {"host:", "host:0", "host:65536", "host:12a", "host:-1", "[::1]x", "[::1",
                           "host:99999999999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseHostAndPort(text, 123), NetError);
  }
}

TEST(HostLookupTest, FindsTheFirstIPv4AddressWithThePort) {
  NetAddress numeric = LookupFirstIPv4("127.0.0.1", 4242);
  EXPECT_EQ(numeric.ToString(), "127.0.0.1:4242");

  NetAddress named = LookupFirstIPv4("localhost", 123);
  EXPECT_EQ(named.family(), AddressFamily::IPv4);
  EXPECT_TRUE(named.IsLoopback());
  EXPECT_EQ(named.port(), 123);
}

TEST(HostLookupTest, FailureNamesTheHost) {
  // The .invalid domain is reserved and never resolves; "::1" is a valid address, but not an IPv4
  // one.
  for (const char* host : {"", "time.invalid", "NOWHERE.INVALID.", "::1"}) {
    SCOPED_TRACE(host);
    try {
      LookupFirstIPv4(host, 123);
      ADD_FAILURE() << "no error";
    } catch (const NetError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("'") + host + "'"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
