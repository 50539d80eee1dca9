#include "netext/filter/socket_flow_facts.hpp"

#include <utility>

namespace netext::filter {
namespace {

using verdict::FlowFacts;
using wire::IPAddress;

std::optional<std::string> hostOf(const FilterFlow& flow) {
  if (flow.urlHost && !flow.urlHost->empty()) return flow.urlHost;
  if (flow.remoteHostname && !flow.remoteHostname->empty()) return flow.remoteHostname;
  return std::nullopt;
}

// The endpoint's address: given as one, or as the text of one.
std::optional<IPAddress> addressOf(const RemoteEndpoint& remote) {
  if (const auto* address = std::get_if<IPAddress>(&remote.host)) return *address;
  return IPAddress::parse(std::get<std::string>(remote.host));
}

}  // namespace

long remotePort(const FilterFlow& flow) noexcept { return flow.remote ? flow.remote->port : 0; }

std::optional<std::string> processSigningID(const FilterFlow& flow, SigningIdentity& identities) {
  if (!flow.process || flow.process == flow.app) return std::nullopt;
  auto identity = identities.identity(flow.process);
  if (!identity.apple) return std::nullopt;
  return std::move(identity.signingID);
}

FlowFacts socketFlowFacts(const FilterFlow& flow, SigningIdentity& identities) {
  auto identity = identities.identity(flow.app);
  FlowFacts facts;
  facts.signingID = std::move(identity.signingID);
  facts.teamID = std::move(identity.teamID);
  facts.traits = identity.traits;
  facts.apple = identity.apple;
  facts.host = hostOf(flow);
  if (flow.remote) {
    facts.port = flow.remote->port;
    if (const auto ip = addressOf(*flow.remote)) {
      facts.ip = ip;
      facts.address = FlowFacts::addressKey(*ip);
    }
  }
  facts.transport = flow.socketProtocol == FilterFlow::udpProtocol ? FlowFacts::Transport::udp
                                                                   : FlowFacts::Transport::tcp;
  facts.processSigningID = processSigningID(flow, identities);
  if (flow.app) facts.uid = static_cast<std::uint32_t>(flow.app->uid);
  return facts;
}

}  // namespace netext::filter
