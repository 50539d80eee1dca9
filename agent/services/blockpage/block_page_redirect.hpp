#pragma once

// What the block page service decides by when it points a browser's error tab at the local
// block page: which reasons lead to a redirect, how hosts are normalised and compared, how an
// error page for a blocked host is told from a tab's address, title and text, when to try, and
// the two small records that remember blocked hosts and limit how often redirects start.
// Pure rules; the records are values their owner keeps on one queue.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.hpp"

namespace MarvaneBlockPage::BlockPageRedirect {

const std::set<std::string, std::less<>>& redirectedReasons();
inline constexpr std::string_view hostCharacters = "abcdefghijklmnopqrstuvwxyz0123456789.-";
inline constexpr std::array<double, 4> tryTimes = {0.1, 0.5, 1.5, 3.0};
inline constexpr double rememberFor = 600;
inline constexpr double watchFor = 600;

// A host as a block event carries it, lower-cased and without outer dots; none when it cannot
// be a host name (no dot, other characters, "..", a numeric address, over 253 bytes).
std::optional<std::string> normalisedHost(std::string_view host);
// Lower-cased, outer dots removed, one leading "www." removed.
std::string siteKey(std::string_view host);
// The site key of an "http" or "https" address's host.
std::optional<std::string> urlHost(std::string_view address);
bool isOnHost(std::string_view address, std::string_view host);
bool isErrorPageURL(std::string_view address);
bool titleNamesHost(std::string_view title, std::string_view host);
bool isFilterError(std::string_view text);

struct Memory {
  std::int64_t limit = 64;
  std::map<std::string, platform::Date, std::less<>> last;

  void remember(std::string_view host, platform::Date now);
  std::vector<std::string> hosts(platform::Date now);
  std::optional<platform::Date> watchUntil() const;

 private:
  void prune(platform::Date now);
};

struct Limiter {
  double perName = 4;
  std::int64_t perMinute = 20;
  std::map<std::string, platform::Date, std::less<>> last;
  std::vector<platform::Date> recent;

  bool allow(std::string_view host, platform::Date now);
};

}  // namespace MarvaneBlockPage::BlockPageRedirect
