/*
 * Keeps a map from normalised host to the end of its rest and the limit it was taken under. take
 * drops ended entries and writes new ones; resting only filters, so a limit raised and then put
 * back before midnight brings the rest back.
 */
#include "netext/rules/site_rests.hpp"

#include <algorithm>

#include "netext/wire/host_name.hpp"

namespace netext::rules {

platform::Date SiteRests::nextMidnight(platform::Date after, const platform::Calendar& calendar) {
  if (const auto start = calendar.startOfDay(after)) {
    if (const auto next = calendar.adding(platform::Calendar::Unit::day, 1, *start)) return *next;
  }
  return after.adding(fallbackDayLength);
}

bool SiteRests::take(const std::vector<std::string>& hosts, const HostMapOf<int>& limits,
                     platform::Date now, const platform::Calendar& calendar) {
  prune(now);
  const platform::Date end = nextMidnight(now, calendar);
  bool changed = false;
  // The cap counts names as given, including those skipped below.
  const std::size_t count = std::min(hosts.size(), maxHostsPerRequest);
  for (std::size_t i = 0; i < count; ++i) {
    const auto host = wire::HostName::normalised(hosts[i]);
    if (!host) continue;
    const auto limit = limits.find(*host);
    if (limit == limits.end()) continue;
    const auto existing = hosts_.find(*host);
    // A rest taken at 60 minutes still covers a limit lowered to 30 and is left alone; if the
    // limit rose to 90, the site is entered again under 90.
    if (existing != hosts_.end() && existing->second.until > now &&
        existing->second.limitMinutes >= limit->second) {
      continue;
    }
    hosts_.insert_or_assign(*host, Entry{end, limit->second});
    changed = true;
  }
  return changed;
}

HostSet SiteRests::resting(platform::Date at, const HostMapOf<int>& limits) const {
  HostSet out;
  for (const auto& [host, entry] : hosts_) {
    // Strict, as in prune: at the exact end the rest is over.
    if (!(entry.until > at)) continue;
    const auto limit = limits.find(host);
    if (limit != limits.end() && entry.limitMinutes >= limit->second) out.insert(host);
  }
  return out;
}

void SiteRests::prune(platform::Date at) {
  std::erase_if(hosts_, [at](const auto& item) { return !(item.second.until > at); });
}

}  // namespace netext::rules
