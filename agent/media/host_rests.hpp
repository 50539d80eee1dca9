#pragma once

// The per-host failure policy of the store's downloads, as a plain value: five counted
// failures in a row rest a host for 30 seconds; a success, or a refused status below 500,
// counts again from 0.
//
//   HostRests rests;
//   rests.noteFailure("media.example", /*counts=*/true, now);
//   rests.isResting("MEDIA.example", now);

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"

namespace MarvaneMedia {

struct HostRests {
  static constexpr std::int64_t kFailuresBeforeRest = 5;
  static constexpr double kRestSeconds = 30;

  // Consecutive counted failures and rest ends, by lower-cased host; never pruned.
  std::map<std::string, std::int64_t> failures;
  std::map<std::string, platform::Date> resting;

  // counts false sets the count to 0; true adds one, and at the fifth rests the host.
  void noteFailure(std::string_view host, bool counts, platform::Date now);
  void noteSuccess(std::string_view host) { noteFailure(host, false, platform::Date()); }
  bool isResting(std::string_view host, platform::Date now) const;
  // Seconds until the host's rest ends, when it rests now.
  std::optional<double> restLeft(std::string_view host, platform::Date now) const;
  std::int64_t failureCount(std::string_view host) const;
};

// A host text in lower case, the form every host-keyed rule uses.
std::string lowercasedHost(std::string_view host);

}  // namespace MarvaneMedia
