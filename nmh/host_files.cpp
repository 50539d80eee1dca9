#include "nmh/host_files.hpp"

#include <cstddef>

#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace nmh {

namespace {

// "doors.json" holds one small entry per browser; anything near this size
// was not written by the agent.
constexpr std::size_t kMaxDoorsFile = 1024 * 1024;

}  // namespace

HostFiles HostFiles::at(const platform::Paths& paths, const MacIPC::SharedFolder& shared) {
  return {
      .policy = MacIPC::RootOwnedFile::policy(paths),
      .doors = shared.doors(),
      .sitesToday = shared.sitesToday(),
      .beats = shared.beats(),
      .requests = shared.requests(),
      .usage = shared.usage(),
  };
}

std::optional<MacPolicy::PolicyDocument> HostFiles::readPolicy(
    const MacIPC::RootOwnedFile::AttributeReader& attributes) const {
  const auto bytes = MacIPC::RootOwnedFile::read(policy, attributes);
  if (!bytes) return std::nullopt;
  return platform::json::decode<MacPolicy::PolicyDocument>(*bytes);
}

std::optional<MacBrowsers::DoorFile> HostFiles::readDoors() const {
  const auto bytes = platform::fs::readFileIfPresent(doors, {.maxSize = kMaxDoorsFile});
  if (!bytes || !*bytes) return std::nullopt;
  return platform::json::decode<MacBrowsers::DoorFile>(**bytes);
}

std::optional<MacBrowsers::SitesToday> HostFiles::readToday() const {
  return MacBrowsers::SitesToday::read(sitesToday);
}

}  // namespace nmh
