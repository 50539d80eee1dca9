#pragma once

#include "netext/rules/host_set.hpp"
#include "platform/settings/filter_settings.hpp"

namespace netext::rules {

// The host names of the TikTok short-video service, blocked with their subdomains while the
// policy's short-video switch is on.
struct ShortVideoHosts {
  // The configured names, normalised; names that do not normalise are left out.
  explicit ShortVideoHosts(const platform::settings::FilterSettings& settings = {});

  HostSet tiktok;
};

}  // namespace netext::rules
