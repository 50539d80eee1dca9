/*
 * Checks how socketFlowFacts turns a FilterFlow into FlowFacts. Who opened the flow comes from its
 * tokens, looked up in a SigningIdentity cache over a fake reader that the fixture fills first.
 * Where it goes comes from the URL host, the remote host name, the endpoint and the socket
 * protocol. The two tables build a new flow for each row, so rows share only the identity cache.
 */
#include "netext/filter/socket_flow_facts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netext/filter/testing/fake_process_reader.hpp"

namespace netext::filter {
namespace {

using verdict::FlowFacts;
using wire::IPAddress;
using Identity = SigningIdentity::Identity;

// Pid, user id and start time. Both services run as user 0, so the user id cannot tell the
// system's service from the other one; only the apple flag in their identities does.
constexpr ProcessToken app{20, 501, 7};
constexpr ProcessToken systemService{21, 0, 7};
constexpr ProcessToken otherService{22, 0, 7};

class SocketFlowFactsTest : public ::testing::Test {
 protected:
  SocketFlowFactsTest() {
    reader.run(app, Identity{"com.example.app", "TEAM000001", false, {true, false}});
    reader.run(systemService, Identity{"com.apple.trustd", "SYSTEM0001", true, {}});
    reader.run(otherService, Identity{"com.example.helper", "TEAM000001", false, {}});
  }

  FakeProcessReader reader;
  SigningIdentity identities{reader};
};

TEST_F(SocketFlowFactsTest, WhoOpenedTheFlow) {
  FilterFlow flow;
  flow.app = app;
  auto facts = socketFlowFacts(flow, identities);
  EXPECT_EQ(facts.signingID, "com.example.app");
  EXPECT_EQ(facts.teamID, "TEAM000001");
  EXPECT_TRUE(facts.traits.opensWebLinks);
  EXPECT_FALSE(facts.apple);
  EXPECT_EQ(facts.uid, 501u);
  // The flow has an app token but no process token, so there is no second identity to report.
  EXPECT_EQ(facts.processSigningID, std::nullopt);

  // Without a token: judged with what there is.
  facts = socketFlowFacts(FilterFlow{}, identities);
  EXPECT_EQ(facts, FlowFacts{});
}

TEST_F(SocketFlowFactsTest, TheProcessOnTheAppsBehalfCountsOnlyWhenItIsTheSystems) {
  struct Case {
    std::string name;
    std::optional<ProcessToken> process;
    std::optional<std::string> expected;
  };
  // Only an identity with the apple flag is reported. The token with pid 23 was never given to the
  // fake reader, so its identity is empty and counts as none.
  const std::vector<Case> cases = {
      {"no process token", std::nullopt, std::nullopt},
      {"the app's own token", app, std::nullopt},
      {"a system service", systemService, "com.apple.trustd"},
      {"a service that is not the system's", otherService, std::nullopt},
      {"a process that cannot be seen", ProcessToken{23, 0, 7}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilterFlow flow;
    flow.app = app;
    flow.process = c.process;
    EXPECT_EQ(socketFlowFacts(flow, identities).processSigningID, c.expected);
  }
}

TEST_F(SocketFlowFactsTest, WhereAndHowTheFlowGoes) {
  struct Case {
    std::string name;
    std::optional<std::string> urlHost;
    std::optional<std::string> remoteHostname;
    std::optional<RemoteEndpoint> remote;
    int protocol;
    std::optional<std::string> host;
    std::optional<std::string> address;
    long port;
    FlowFacts::Transport transport;
  };
  const auto v4 = IPAddress::parse("93.184.216.34").value();
  const auto v6 = IPAddress::parse("2001:db8::1").value();
  const auto mapped = IPAddress::parse("::ffff:93.184.216.34").value();
  const std::vector<Case> cases = {
      {"the URL's host first", "url.example", "remote.example", RemoteEndpoint{v4, 443}, 6,
       "url.example", "93.184.216.34", 443, FlowFacts::Transport::tcp},
      {"else the remote host name", std::nullopt, "remote.example", RemoteEndpoint{v6, 80}, 6,
       "remote.example", "2001:db8:0:0:0:0:0:1", 80, FlowFacts::Transport::tcp},
      {"an empty URL host is none", "", "remote.example", std::nullopt, 6, "remote.example",
       std::nullopt, 0, FlowFacts::Transport::tcp},
      {"an endpoint named by host", std::nullopt, std::nullopt,
       RemoteEndpoint{std::string("name.example"), 8080}, 6, std::nullopt, std::nullopt, 8080,
       FlowFacts::Transport::tcp},
      {"an endpoint whose name is an address", std::nullopt, std::nullopt,
       RemoteEndpoint{std::string("93.184.216.34"), 53}, 17, std::nullopt, "93.184.216.34", 53,
       FlowFacts::Transport::udp},
      {"an IPv4 peer of a dual-stack socket", std::nullopt, std::nullopt,
       RemoteEndpoint{mapped, 443}, 17, std::nullopt, "93.184.216.34", 443,
       FlowFacts::Transport::udp},
      {"no endpoint", std::nullopt, std::nullopt, std::nullopt, 1, std::nullopt, std::nullopt, 0,
       FlowFacts::Transport::tcp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilterFlow flow;
    flow.urlHost = c.urlHost;
    flow.remoteHostname = c.remoteHostname;
    flow.remote = c.remote;
    flow.socketProtocol = c.protocol;
    const auto facts = socketFlowFacts(flow, identities);
    EXPECT_EQ(facts.host, c.host);
    EXPECT_EQ(facts.address, c.address);
    // The parsed address and its text come together: a row that expects no text expects no ip
    // either.
    EXPECT_EQ(facts.ip.has_value(), c.address.has_value());
    EXPECT_EQ(facts.port, c.port);
    EXPECT_EQ(facts.transport, c.transport);
    EXPECT_EQ(facts.mappedHost, std::nullopt);
  }
}

}  // namespace
}  // namespace netext::filter
