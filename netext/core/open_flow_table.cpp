/*
 * Tells whether an open flow carries the target host or a name below it.
 */
#include "netext/core/open_flow_table.hpp"

#include "netext/core/host_name.hpp"

namespace MacFilterCore {

bool openFlowCarries(const OpenFlow& flow, std::string_view target) {
  for (const std::string& name : flow.names()) {
    HostName::Buffer buffer;
    const auto normalised = HostName::normalised(name, buffer);
    if (!normalised) continue;
    if (*normalised == target) return true;
    // The dot test keeps "notexample.com" from matching "example.com".
    if (normalised->size() > target.size() && normalised->ends_with(target) &&
        (*normalised)[normalised->size() - target.size() - 1] == '.') {
      return true;
    }
  }
  return false;
}

}  // namespace MacFilterCore
