/*
 * Exercises UdpSocket with real loopback sockets: replies, filtering by peer, truncation and
 * misuse. The fixture binds the server to a port chosen by the system, and a test begins with a
 * client datagram because its sender address is what the other side answers to. Receives that
 * should succeed allow two seconds, while the one that should fail is short and timed.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "engine/net/NetError.h"
#include "engine/net/UdpSocket.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

struct LoopbackPair : ::testing::Test {
  UdpSocket server{AddressFamily::IPv4};
  UdpSocket client{AddressFamily::IPv4};
  NetAddress serverAddress;
  void SetUp() override {
    // Port 0 asks the system for a free port, so the real number can only be read back after Bind.
    server.Bind(NetAddress::Loopback(AddressFamily::IPv4, 0));
    serverAddress = server.LocalAddress();
    ASSERT_NE(serverAddress.port(), 0);
  }
  static std::array<std::uint8_t, 4> Bytes(std::uint8_t a) { return {a, 2, 3, 4}; }
};

TEST_F(LoopbackPair, ReplyReachesTheSenderWithItsAddress) {
  client.SendTo(serverAddress, Bytes(1));
  std::array<std::uint8_t, 16> buf{};
  UdpReceive got = server.ReceiveFrom(buf, 2000ms);
  ASSERT_TRUE(got.received);
  EXPECT_EQ(got.size, 4u);
  EXPECT_FALSE(got.truncated);
  EXPECT_TRUE(got.from.IsLoopback());

  server.SendTo(got.from, Bytes(9));
  // The buffer still holds the first datagram, whose leading byte is 1, so finding 9 there proves
  // the reply was stored.
  UdpReceive back = client.ReceiveFromPeer(serverAddress, buf, 2000ms);
  ASSERT_TRUE(back.received);
  EXPECT_EQ(buf[0], 9);
  EXPECT_EQ(back.from, serverAddress);
}

TEST_F(LoopbackPair, DatagramsFromOtherPeersAreDroppedAndTheLimitHolds) {
  client.SendTo(serverAddress, Bytes(1));
  std::array<std::uint8_t, 16> buf{};
  UdpReceive first = server.ReceiveFrom(buf, 2000ms);
  ASSERT_TRUE(first.received);

  // A stranger answers in the server's place; the client waits for the server only.
  UdpSocket stranger(AddressFamily::IPv4);
  stranger.SendTo(first.from, Bytes(7));
  const auto start = std::chrono::steady_clock::now();
  UdpReceive r = client.ReceiveFromPeer(serverAddress, buf, 200ms);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(r.received);
  // The lower bound shows that the stranger's datagram did not end the wait early, with 10 ms left
  // for clock rounding. The upper bound shows that it did not stretch the wait far past 200 ms.
  EXPECT_GE(waited, 190ms);
  EXPECT_LT(waited, 1500ms);
}

TEST_F(LoopbackPair, LongDatagramIsMarkedTruncated) {
  std::array<std::uint8_t, 64> big{};
  client.SendTo(serverAddress, big);
  std::array<std::uint8_t, 48> buf{};
  UdpReceive r = server.ReceiveFrom(buf, 2000ms);
  ASSERT_TRUE(r.received);
  EXPECT_TRUE(r.truncated);
  // Of the 64 bytes sent only 48 fit, and the size counts the bytes kept.
  EXPECT_EQ(r.size, 48u);
}

TEST(UdpSocketTest, MisuseThrowsInsteadOfSendingNowhere) {
  UdpSocket s(AddressFamily::IPv4);
  EXPECT_THROW(s.SendTo(NetAddress::Loopback(AddressFamily::IPv6, 9), std::array<std::uint8_t, 1>{}),
               NetError);
  s.Close();
  std::array<std::uint8_t, 4> buf{};
  EXPECT_THROW(s.ReceiveFrom(buf, 10ms), NetError);
  EXPECT_THROW(s.SendTo(NetAddress::Loopback(AddressFamily::IPv4, 9), buf), NetError);
}

}  // namespace
