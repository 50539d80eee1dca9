#include "netext/verdict/flow_facts.hpp"

#include "netext/rules/host_map.hpp"

namespace MacFilterCore {

std::optional<std::string> FlowFacts::addressKey(std::span<const std::uint8_t> bytes) {
  if (bytes.size() == 16) {
    if (const auto ip = IPAddress::raw(bytes)) return addressKey(*ip);
  }
  return HostMap::key(bytes);
}

std::optional<std::string> FlowFacts::addressKey(const IPAddress& ip) {
  if (ip.isIPv4()) return HostMap::key(std::span<const std::uint8_t>(ip.bytes).subspan(12));
  return HostMap::key(ip.bytes);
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

}  // namespace MacFilterCore
