#pragma once

// Today's budget of every limited site, as the agent writes it to
// "sites-today.json" and the hosts pass it on to the browser extensions.
//
// JSON: {"day": "2025-03-07", "sites": [{"browsers": {"chrome": 30},
// "host": "example.com", "limitSeconds": 1800, "restsUntil": 1741388400000,
// "usedSeconds": 1800}]}. "browsers" and "restsUntil" are left out when
// absent; missing or null both read as absent.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_fwd.hpp"

namespace MacBrowsers {

struct SitesToday {
  static constexpr std::string_view fileName = "sites-today.json";

  struct Site {
    std::string host{};                        // the limit rule's host
    std::int64_t usedSeconds = 0;              // whole seconds used today
    std::int64_t limitSeconds = 0;             // the day's allowance
    std::optional<std::int64_t> restsUntil{};  // milliseconds since 1970, while resting
    // Today's seconds per browser name; only entries above 0, absent when none.
    std::optional<std::map<std::string, std::int64_t>> browsers{};

    bool rests() const { return restsUntil.has_value(); }
    std::int64_t leftSeconds() const;

    bool operator==(const Site&) const = default;
  };

  std::string day{};  // the local day key the budgets belong to
  std::vector<Site> sites{};

  // The first site of that host, or none.
  std::optional<Site> site(std::string_view host) const;
  // The hosts of the resting sites, in list order.
  std::vector<std::string> resting() const;
  // The same day and sites without their per-browser part: what browser
  // extensions are given.
  SitesToday forBrowsers() const;

  // The file read and decoded; none when it is missing, unreadable or does
  // not decode.
  static std::optional<SitesToday> read(const std::filesystem::path& file);

  bool operator==(const SitesToday&) const = default;
};

void to_json(platform::json::Json& out, const SitesToday::Site& site);
void from_json(const platform::json::Json& in, SitesToday::Site& site);
void to_json(platform::json::Json& out, const SitesToday& today);
void from_json(const platform::json::Json& in, SitesToday& today);

}  // namespace MacBrowsers
