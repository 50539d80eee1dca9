#include "netext/rules/short_video_hosts.hpp"

#include "netext/wire/host_name.hpp"

namespace MacFilterCore {

ShortVideoHosts::ShortVideoHosts(const platform::settings::FilterSettings& settings) {
  for (const auto& host : settings.shortVideoHosts) {
    if (auto normalised = HostName::normalised(host)) tiktok.insert(std::move(*normalised));
  }
}

}  // namespace MacFilterCore
