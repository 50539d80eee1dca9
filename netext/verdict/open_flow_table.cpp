/*
 * Tests a flow's names one by one against a host, matching on whole labels.
 */
#include "netext/verdict/open_flow_table.hpp"

#include "netext/wire/host_name.hpp"

namespace netext::verdict {

bool openFlowCarries(const OpenFlow& flow, std::string_view target) {
  return flow.anyName([&](std::string_view name) {
    wire::HostName::Buffer buffer;
    const auto normalised = wire::HostName::normalised(name, buffer);
    if (!normalised) return false;
    if (*normalised == target) return true;
    // The strict size test keeps the index from wrapping: for "example.com", "badexample.com" has
    // 'd' at index 2, so it fails.
    return normalised->size() > target.size() && normalised->ends_with(target) &&
           (*normalised)[normalised->size() - target.size() - 1] == '.';
  });
}

}  // namespace netext::verdict
