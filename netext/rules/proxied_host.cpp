/*
 * Recovers the site name that a proxy's host carries: the constructor lowers the suffixes once,
 * then carried() strips the first one that matches, decodes the single label left and normalises
 * the result.
 */
#include "netext/rules/proxied_host.hpp"

#include "netext/wire/host_name.hpp"

namespace netext::rules {

ProxiedHost::ProxiedHost(std::vector<std::string> proxySuffixes)
    : proxySuffixes_(std::move(proxySuffixes)) {
  // Hosts arrive normalised (lower case), so the suffixes are compared in lower case too.
  for (auto& suffix : proxySuffixes_) {
    for (char& c : suffix) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
  }
}

std::optional<std::string> ProxiedHost::carried(std::string_view host) const {
  for (const auto& suffix : proxySuffixes_) {
    if (suffix.empty() || !host.ends_with(suffix)) continue;
    const std::string_view label = host.substr(0, host.size() - suffix.size());
    // The first matching suffix decides: a host refused here is not tried against the later ones.
    if (label.empty() || label.find('.') != std::string_view::npos) return std::nullopt;
    const std::string decoded = decodeLabel(label);
    if (decoded.find('.') == std::string::npos) return std::nullopt;
    return wire::HostName::normalised(decoded);
  }
  return std::nullopt;
}

std::string ProxiedHost::decodeLabel(std::string_view label) {
  std::string out;
  out.reserve(label.size());
  // For example "a--b-com" becomes "a-b.com". Dashes pair up from the left, so three in a row give
  // "-" and then ".".
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] != '-') {
      out.push_back(label[i]);
    } else if (i + 1 < label.size() && label[i + 1] == '-') {
      out.push_back('-');
      ++i;
    } else {
      out.push_back('.');
    }
  }
  return out;
}

}  // namespace netext::rules
