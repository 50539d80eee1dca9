#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/filter_settings.hpp"

namespace netext::rules {

// Public proxies that show another site under a host name of their own (a web-translation
// proxy, an AMP page cache) put the shown site's name, encoded, into their first label.
// ProxiedHost recovers that name so the site really shown is judged, and a blocked site cannot
// be reached through such a proxy.
class ProxiedHost {
 public:
  // The proxies' host suffixes, each beginning with ".", in the order they are tried.
  explicit ProxiedHost(
      std::vector<std::string> proxySuffixes = platform::settings::FilterSettings{}.proxySuffixes);

  // The normalised name of the site a proxy host carries; none when the host is no proxy host,
  // has more than one label in front of the suffix, or carries no valid name with a dot.
  std::optional<std::string> carried(std::string_view host) const;

  // The proxies' label encoding: "--" is one "-", any other "-" is ".".
  static std::string decodeLabel(std::string_view label);

  const std::vector<std::string>& proxySuffixes() const noexcept { return proxySuffixes_; }

 private:
  std::vector<std::string> proxySuffixes_;
};

}  // namespace netext::rules
