// Feeds arbitrary lines to the address-rule reader. It must never crash, and every rule it
// gives must be a well-formed range that its own canonical line reads back to.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "netext/wire/ip_address.hpp"

namespace {

using netext::wire::AddressReason;
using netext::wire::AddressRule;

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto rule = AddressRule::parse(line, AddressReason::encryptedDNS);
  if (!rule) return 0;

  require(rule->reason == AddressReason::encryptedDNS);
  require(rule->prefix >= 0 && rule->prefix <= (rule->family() == 4 ? 32 : 128));
  require(rule->ports.lower <= rule->ports.upper);
  require(rule->first() <= rule->last());
  // No host bits: making the rule again from its own network changes nothing.
  require(AddressRule::make(rule->network, rule->prefix, rule->ports, rule->reason) == *rule);
  require(rule->covers(rule->first(), rule->ports.lower));
  require(rule->covers(rule->last(), rule->ports.upper));

  const std::string canonical = rule->network.description() + "/" + std::to_string(rule->prefix) +
                                " " + std::to_string(rule->ports.lower) + "-" +
                                std::to_string(rule->ports.upper) + " # again";
  require(AddressRule::parse(canonical, rule->reason) == rule);
  return 0;
}
