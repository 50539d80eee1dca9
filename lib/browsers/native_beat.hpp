#pragma once

// The host's record of one extension connection, and the content of its
// beat file in the shared "beats" folder.
//
// JSON, keys sorted: "browser" and "at" (milliseconds since 1970, may carry
// a fraction) required; "blockedSinceLaunch" always written, 0 when missing
// or null on reading, unreadable when of another type; every other key
// written only with a value and read leniently.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacBrowsers::NativeMessage {

// A beat not older than this shows a live extension.
inline constexpr double grace = 90;

struct Beat {
  std::string browser{};                          // "chrome" ... "firefox" or "other"
  std::optional<std::string> extensionVersion{};  // at most 24 characters
  std::optional<bool> incognitoAllowed{};
  std::optional<std::string> rulesVersion{};  // at most 40 characters
  platform::Date at{};                        // when the host last heard from the extension
  std::int64_t blockedSinceLaunch = 0;        // adult blocks counted on this connection
  std::optional<std::string> profile{};
  std::optional<std::string> state{};  // "on", "off" or "paused"
  std::optional<std::string> lastBlocked{};
  std::optional<platform::Date> lastBlockedAt{};
  std::optional<platform::Date> closedAt{};  // set only in a connection's last beat
  std::optional<bool> siteAccess{};

  // True unless the extension reported a state other than "on".
  bool protecting() const;

  // None when the bytes do not read as a beat.
  static std::optional<Beat> decode(platform::ByteView bytes);

  bool operator==(const Beat&) const = default;
};

// True without a beat, or when more than `grace` seconds passed since its
// `at` (exactly 90 is not silent).
bool isSilent(const std::optional<Beat>& beat, platform::Date now);

void to_json(platform::json::Json& out, const Beat& beat);
void from_json(const platform::json::Json& in, Beat& beat);

}  // namespace MacBrowsers::NativeMessage
