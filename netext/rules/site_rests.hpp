#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "netext/rules/host_set.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"

namespace netext::rules {

// Sites whose daily time limit is used up: each rests, blocked, until the next local midnight.
// A rest holds only while the site's limit is not raised above the limit it was taken under
// and is not removed.
class SiteRests {
 public:
  static constexpr std::size_t maxHostsPerRequest = 500;
  static constexpr double fallbackDayLength = 86400;

  struct Entry {
    platform::Date until;  // the end of the rest: a local midnight
    int limitMinutes = 0;  // the daily limit in force when the rest began
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  // Starts or renews the rests of the named sites (the first 500 names; names that do not
  // normalise, sites without a limit and sites already resting under at least the current limit
  // are skipped), after dropping rests that have ended. True when a rest was added or renewed.
  bool take(const std::vector<std::string>& hosts, const HostMapOf<int>& limits, platform::Date now,
            const platform::Calendar& calendar);

  // The sites resting at a date under the limits in force.
  HostSet resting(platform::Date at, const HostMapOf<int>& limits) const;

  // Drops the rests that have ended at the date.
  void prune(platform::Date at);

  // The start of the day after the date's day (one calendar day after the start of its day, so
  // 23 or 25 hours on a daylight-saving change); 86400 seconds on when the calendar gives none.
  static platform::Date nextMidnight(platform::Date after, const platform::Calendar& calendar);

  bool isEmpty() const noexcept { return hosts_.empty(); }
  const std::map<std::string, Entry, std::less<>>& hosts() const noexcept { return hosts_; }

  friend bool operator==(const SiteRests&, const SiteRests&) = default;

 private:
  std::map<std::string, Entry, std::less<>> hosts_;
};

}  // namespace netext::rules
