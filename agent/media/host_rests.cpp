/*
 * Two maps keyed by lower-cased host carry the policy: one counts failures, the other holds the
 * end of each rest. The caller passes the time in, and there is no locking here.
 */
#include "agent/media/host_rests.hpp"

namespace MarvaneMedia {

std::string lowercasedHost(std::string_view host) {
  std::string out(host);
  for (char& c : out) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

void HostRests::noteFailure(std::string_view host, bool counts, platform::Date now) {
  const std::string key = lowercasedHost(host);
  if (!counts) {
    failures[key] = 0;
    return;
  }
  // With four failures noted, the next makes 5 and starts a rest; the count returns to 0, so
  // another rest takes five more.
  const std::int64_t count = failureCount(key) + 1;
  if (count < kFailuresBeforeRest) {
    failures[key] = count;
    return;
  }
  failures[key] = 0;
  resting.insert_or_assign(key, now.adding(kRestSeconds));
}

std::optional<double> HostRests::restLeft(std::string_view host, platform::Date now) const {
  const auto it = resting.find(lowercasedHost(host));
  // Expired ends stay in the map and read as not resting, including at the exact end.
  if (it == resting.end() || !(it->second > now)) return std::nullopt;
  return it->second.since(now);
}

bool HostRests::isResting(std::string_view host, platform::Date now) const {
  return restLeft(host, now).has_value();
}

std::int64_t HostRests::failureCount(std::string_view host) const {
  const auto it = failures.find(lowercasedHost(host));
  return it == failures.end() ? 0 : it->second;
}

}  // namespace MarvaneMedia
