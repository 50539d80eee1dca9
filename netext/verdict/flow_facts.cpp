/*
 * Turns a flow's remote address into the key the address map uses, and lists the names by which an
 * open flow is known.
 */
#include "netext/verdict/flow_facts.hpp"

#include "netext/rules/host_map.hpp"

namespace netext::verdict {

std::optional<std::string> FlowFacts::addressKey(std::span<const std::uint8_t> bytes) {
  if (bytes.size() == 16) {
    if (const auto ip = wire::IPAddress::raw(bytes)) return addressKey(*ip);
  }
  return rules::HostMap::key(bytes);
}

std::optional<std::string> FlowFacts::addressKey(const wire::IPAddress& ip) {
  if (ip.isIPv4()) return rules::HostMap::key(std::span<const std::uint8_t>(ip.bytes).subspan(12));
  return rules::HostMap::key(ip.bytes);
}

std::ostream& operator<<(std::ostream& out, FlowFacts::Transport transport) {
  return out << (transport == FlowFacts::Transport::udp ? "udp" : "tcp");
}

std::vector<std::string> OpenFlow::names() const {
  std::vector<std::string> out;
  if (facts.host) out.push_back(*facts.host);
  if (learnedName && learnedName != facts.host) out.push_back(*learnedName);
  return out;
}

}  // namespace netext::verdict
