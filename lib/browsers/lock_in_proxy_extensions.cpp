#include "lib/browsers/lock_in_proxy_extensions.hpp"

namespace MacBrowsers::KnownProxyExtensions {

const std::vector<std::string>& firefox() {
  // Immutable after its first use; the deployment replaces the entries.
  static const std::vector<std::string> ids{
      "foxyproxy@eric.h.jung",
      "foxyproxy-basic@eric.h.jung",
      "switchyomega@feliscatus.addons.mozilla.org",
      "browsec@browsec.com",
      "vpn@proton.ch",
      "@windscribeff",
  };
  return ids;
}

}  // namespace MacBrowsers::KnownProxyExtensions
