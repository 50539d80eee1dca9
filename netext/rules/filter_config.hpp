#pragma once

#include <memory>
#include <string>

#include "netext/rules/host_set.hpp"
#include "netext/rules/proxied_host.hpp"
#include "netext/rules/safe_resolver.hpp"
#include "netext/rules/short_video_hosts.hpp"
#include "platform/settings/family_settings.hpp"
#include "platform/settings/filter_settings.hpp"

namespace netext::rules {

// The filter settings in the form the rules look them up in: host lists normalised into sets,
// made once and shared, immutable, by every snapshot of the rules.
struct FilterConfig {
  explicit FilterConfig(const platform::settings::FilterSettings& settings = {},
                        const platform::settings::FamilySettings& family = {});

  // The shipped defaults, made once on first use.
  static std::shared_ptr<const FilterConfig> defaults();

  ProxiedHost proxiedHost;
  ShortVideoHosts shortVideoHosts;
  SafeResolvers safeResolvers;
  // The three ingress hosts of iCloud Private Relay.
  HostSet privateRelayHosts;
  // The video site's strict and moderate restricted-mode hosts.
  std::string youTubeStrictHost;
  std::string youTubeModerateHost;

  // The host part of every family resolver's endpoint: lookups of these names and flows to
  // them are never held up behind a family check.
  HostSet familyResolverHosts;
  // Domains (with their subdomains) never sent to a family check.
  HostSet familyNeverAskSuffixes;
  // Names the DNS proxy refuses while the adult blocker is on.
  HostSet dnsAlwaysRefused;
  // The family settings themselves, for the checks that read endpoints and block signals.
  platform::settings::FamilySettings family;
};

}  // namespace netext::rules
