#include "lib/browsers/sites_today.hpp"

#include <algorithm>
#include <limits>

#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {

namespace json = platform::json;

namespace {

// Far above any real day's budgets; a larger file is not ours.
constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

}  // namespace

std::int64_t SitesToday::Site::leftSeconds() const {
  if (usedSeconds >= limitSeconds) return 0;
  // Both may be any 64-bit value a file holds; the difference is taken in
  // unsigned arithmetic, where it cannot overflow, and is positive here.
  const auto left =
      static_cast<std::uint64_t>(limitSeconds) - static_cast<std::uint64_t>(usedSeconds);
  return left > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
             ? std::numeric_limits<std::int64_t>::max()
             : static_cast<std::int64_t>(left);
}

std::optional<SitesToday::Site> SitesToday::site(std::string_view host) const {
  const auto found =
      std::find_if(sites.begin(), sites.end(), [&](const Site& s) { return s.host == host; });
  if (found == sites.end()) return std::nullopt;
  return *found;
}

std::vector<std::string> SitesToday::resting() const {
  std::vector<std::string> hosts;
  for (const auto& s : sites) {
    if (s.rests()) hosts.push_back(s.host);
  }
  return hosts;
}

SitesToday SitesToday::forBrowsers() const {
  SitesToday out{day, sites};
  for (auto& s : out.sites) s.browsers.reset();
  return out;
}

std::optional<SitesToday> SitesToday::read(const std::filesystem::path& file) {
  const auto bytes = platform::fs::readFileIfPresent(file, {.maxSize = kMaxFileSize});
  if (!bytes || !*bytes) return std::nullopt;
  return json::decode<SitesToday>(**bytes);
}

void to_json(json::Json& out, const SitesToday::Site& site) {
  out = json::Json::object();
  json::write(out, "host", site.host);
  json::write(out, "usedSeconds", site.usedSeconds);
  json::write(out, "limitSeconds", site.limitSeconds);
  json::write(out, "restsUntil", site.restsUntil);
  json::write(out, "browsers", site.browsers);
}

void from_json(const json::Json& in, SitesToday::Site& site) {
  json::requireObject(in, "site");
  site.host = json::read<std::string>(in, "host");
  site.usedSeconds = json::read<std::int64_t>(in, "usedSeconds");
  site.limitSeconds = json::read<std::int64_t>(in, "limitSeconds");
  site.restsUntil = json::readOptional<std::int64_t>(in, "restsUntil");
  site.browsers = json::readOptional<std::map<std::string, std::int64_t>>(in, "browsers");
}

void to_json(json::Json& out, const SitesToday& today) {
  out = json::Json::object();
  json::write(out, "day", today.day);
  json::write(out, "sites", today.sites);
}

void from_json(const json::Json& in, SitesToday& today) {
  json::requireObject(in, "sites today");
  today.day = json::read<std::string>(in, "day");
  today.sites = json::read<std::vector<SitesToday::Site>>(in, "sites");
}

}  // namespace MacBrowsers
