/*
 * Builds raw IPv4 packets in memory and checks what PacketView::read makes of them: ports, flags,
 * sequence and payload for whole TCP and UDP packets, and an empty result for the rest. A separate
 * test joins the words of each rule from QueueRules::chainRules into one line of text and checks
 * the order of those lines.
 */
#include "netext/filter/packet_view.hpp"

#include <gtest/gtest.h>

#include <string>

#include "netext/filter/queue_rules.hpp"
#include "netext/filter/tests/raw_packets.hpp"

namespace netext::filter {
namespace {

using testing::ipv4;
using testing::tcp;
using testing::udp;

TEST(PacketViewTest, ReadsTheConnectionFlagsAndPayload) {
  const auto syn = ipv4(6, tcp(0x02, 1000, ""));
  const auto view = PacketView::read(syn);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->key.protocol, PacketView::tcp);
  EXPECT_EQ(view->key.sourcePort, 40000);
  EXPECT_EQ(view->key.destinationPort, 443);
  EXPECT_EQ(view->key.destination[3], 2);
  EXPECT_TRUE(view->syn);
  EXPECT_FALSE(view->ack);
  EXPECT_EQ(view->sequence, 1000u);
  EXPECT_TRUE(view->payload.empty());

  const auto data = ipv4(6, tcp(0x18, 1001, "GET /"));
  EXPECT_EQ(platform::toString(PacketView::read(data)->payload), "GET /");
  const auto datagram = ipv4(17, udp("ping"));
  EXPECT_EQ(platform::toString(PacketView::read(datagram)->payload), "ping");
}

TEST(PacketViewTest, AnythingButAWholeTcpOrUdpPacketIsNotRead) {
  auto fragment = ipv4(6, tcp(0x18, 1, "x"));
  fragment[6] = 0x20;  // more fragments follow
  const auto whole = ipv4(6, tcp(0x18, 1, "xyz"));
  // The whole packet has 20 + 20 + 3 = 43 bytes. Cutting it at 38 leaves 18 bytes of the TCP
  // header, while the IP length field still says 43.
  const platform::Bytes truncated(whole.begin(), whole.begin() + 38);
  auto shortUdp = ipv4(17, udp("ping"));
  shortUdp[25] = 200;  // a UDP length past the packet
  const platform::Bytes cases[] = {{},       ipv4(1, platform::Bytes(8, 0)), fragment, truncated,
                                   shortUdp, platform::Bytes{0x60, 0, 0}};
  for (const auto& packet : cases) EXPECT_FALSE(PacketView::read(packet));
}

TEST(QueueRulesTest, OwnSocketsAndDecidedConnectionsReturnBeforeTheQueue) {
  KernelQueueSettings settings;
  settings.ownGroup = 1234;
  std::vector<std::string> lines;
  for (const auto& rule : QueueRules::chainRules(settings, false)) {
    std::string line;
    for (const auto& word : rule) line += (line.empty() ? "" : " ") + word;
    lines.push_back(line);
  }
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines.front().find("--gid-owner 1234 -j RETURN"), std::string::npos);
  EXPECT_NE(lines.back().find("NFQUEUE --queue-num 4077 --queue-bypass"), std::string::npos);
  // The refusal comes before the pass, and both before anything is queued.
  std::size_t refuse = lines.size(), pass = lines.size(), queued = lines.size();
  // An index left at lines.size() means not found. A missing refusal or pass then fails one of the
  // comparisons below, and a missing queue rule has already failed the check on the last line. For
  // the refusal and the queue the first match counts, for the pass the last.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("REJECT") != std::string::npos && refuse == lines.size()) refuse = i;
    if (lines[i].find("connmark --mark 0x100000/0x300000 -j RETURN") != std::string::npos) pass = i;
    if (lines[i].find("NFQUEUE") != std::string::npos && queued == lines.size()) queued = i;
  }
  EXPECT_LT(refuse, pass);
  EXPECT_LT(pass, queued);
}

}  // namespace
}  // namespace netext::filter
