#pragma once

// The rules of moving a blocked tab to the block page, apart from any browser: which blocks
// move a tab, which names are hosts, whether a tab shows a blocked site or the error page a
// blocked connection left, how often redirects may start and which sites are remembered.
//
//   if (auto host = BlockPageRedirect::normalisedHost(event.host)) memory.remember(*host, now);
//   if (limiter.allow(host, now)) startAttempts(host);

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.hpp"

namespace MarvaneBlockPage::BlockPageRedirect {

// Lower case, no dots at the ends, a-z 0-9 "." "-" only, a dot somewhere, no "..", at most 253
// bytes and not digits and dots alone; none otherwise.
std::optional<std::string> normalisedHost(std::string_view name);
// Lower case, no dots at the ends, then a leading "www." removed.
std::string siteKey(std::string_view host);
// The address (http or https, at most 4,096 characters) has a host of the same site as the name.
bool sameSite(std::string_view address, std::string_view name);
// A browser's own error page ("chrome-error://", Safari's error resource).
bool isErrorAddress(std::string_view address);
// The page text names the host's site as a whole word.
bool mentions(std::string_view text, std::string_view name);
// The page text is the error of a connection the filter refused.
bool isFilterErrorText(std::string_view text);
// The reasons whose blocks move a browser tab to the block page.
bool redirectedReason(std::string_view reason);

// Seconds after a block at which the attempts are due.
inline constexpr std::array<double, 4> attemptTimes{0.1, 0.5, 1.5, 3.0};

// How often redirects may start: once per name in `perName` seconds, `perMinute` in all.
struct Limiter {
  double perName = 4.0;
  std::int64_t perMinute = 20;
  std::map<std::string, platform::Date, std::less<>> last;
  std::vector<platform::Date> recent;

  bool allow(const std::string& name, platform::Date now);
};

// The sites blocked in the last 600 seconds, at most `limit` of them.
struct Memory {
  static constexpr double kKeepSeconds = 600;
  static constexpr double kAheadSeconds = 60;

  std::int64_t limit = 64;
  std::map<std::string, platform::Date, std::less<>> last;

  void remember(std::string_view name, platform::Date now);
  std::vector<std::string> recentNames(platform::Date now);
  // 600 seconds after the latest time held; none when empty.
  std::optional<platform::Date> watchUntil() const;
};

}  // namespace MarvaneBlockPage::BlockPageRedirect
