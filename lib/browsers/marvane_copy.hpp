#pragma once

// One installed copy of the extension in one browser profile, and the
// version order that decides whether a copy is recent enough to talk to the
// native-messaging host.
//
//   MarvaneCopy copy{"Default", MarvaneCopy::Source::chromeWebStore, "1.1.0", true, false};
//   copy.tooOldToConnect();                   // true: older than 1.2.0
//   isOlderVersion("1.9", "1.10");            // true

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/raw_values.hpp"

namespace MacBrowsers {

// A version text split at "." (empty parts skipped), each part a decimal
// integer with an optional sign; none when there is no part or a part does
// not read.
std::optional<std::vector<std::int64_t>> parseVersion(std::string_view text);

// True when both versions parse and `version` is lower, part by part from
// the left with missing parts counting as 0 ("1.2" equals "1.2.0").
bool isOlderVersion(std::string_view version, std::string_view than);

struct MarvaneCopy {
  // Which identity of the extension the copy carries, so where it came from.
  enum class Source { chromeWebStore, edgeAddOns, firefoxAddOns, development };

  std::string profile{};  // the profile folder's name
  Source source = Source::chromeWebStore;
  std::optional<std::string> version{};
  bool enabled = false;
  bool pausedForPermissions = false;  // switched off until new permissions are granted

  // A store copy of a known version below the first version that connects.
  // A development copy, or one of unknown or unreadable version, never is.
  bool tooOldToConnect() const;
  bool canConnect() const { return !tooOldToConnect(); }

  bool operator==(const MarvaneCopy&) const = default;
};

inline constexpr platform::RawValueTable<MarvaneCopy::Source, 4> kMarvaneCopySourceNames{{
    {MarvaneCopy::Source::chromeWebStore, "chromeWebStore"},
    {MarvaneCopy::Source::edgeAddOns, "edgeAddOns"},
    {MarvaneCopy::Source::firefoxAddOns, "firefoxAddOns"},
    {MarvaneCopy::Source::development, "development"},
}};
constexpr const auto& rawValueTable(MarvaneCopy::Source) { return kMarvaneCopySourceNames; }

}  // namespace MacBrowsers
