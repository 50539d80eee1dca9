/*
 * Normalises each configured host name and keeps those that pass, so one bad entry does not cost
 * the others.
 */
#include "netext/rules/short_video_hosts.hpp"

#include "netext/wire/host_name.hpp"

namespace netext::rules {

ShortVideoHosts::ShortVideoHosts(const platform::settings::FilterSettings& settings) {
  for (const auto& host : settings.shortVideoHosts) {
    if (auto normalised = wire::HostName::normalised(host)) tiktok.insert(std::move(*normalised));
  }
}

}  // namespace netext::rules
