#pragma once

// A request to the main application to come up at a page or run a menu command: the file
// "page-request.json" in the shared folder, written by the agent right before it opens the
// main application and taken once by the main application, which acts on it only while fresh.
//
//   MacPageRequest{.page = MacPage::safari(), .at = clock.now()}.write(shared.url(), log);
//   if (auto request = MacPageRequest::take(shared.url(), clock.now())) show(*request);
//
// The file lies in a folder the user can write, so the reader takes at most kMaxFileSize bytes:
// a larger file is deleted unread and counts as no request.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "agent/services/guides/navigation/mac_page.hpp"
#include "agent/services/guides/navigation/menu_model.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneGuides {

struct MacPageRequest {
  static constexpr std::string_view fileName = "page-request.json";
  static constexpr double maxAge = 60;
  // How far in the future a request may be stamped and still count.
  static constexpr double maxAhead = 5;
  static constexpr std::size_t kMaxFileSize = 64 * 1024;
  // The stamps the reader takes: from 2001 (no clock this system runs on is set earlier)
  // until 2100. Within them a date's milliseconds round-trip to well under a microsecond; a
  // stamp beyond them can only come from a damaged or forged file, and one millennia away
  // would move on every write and read.
  static constexpr platform::Date earliestStamp{978307200.0};  // 2001-01-01 00:00 UTC
  static constexpr platform::Date endOfStamps{4102444800.0};   // 2100-01-01 00:00 UTC

  std::optional<MacPage> page = std::nullopt;
  std::optional<std::string> command = std::nullopt;  // a MacCommand's raw value
  std::optional<std::string> pane = std::nullopt;
  std::optional<std::string> settingsPage = std::nullopt;
  platform::Date at{};

  static MacPageRequest make(std::optional<MacPage> page, std::optional<MacCommand> command,
                             std::optional<std::string> pane,
                             std::optional<std::string> settingsPage, platform::Date at);

  // The stored command, when it names one.
  std::optional<MacCommand> commandValue() const;
  // Stamped at most maxAge seconds ago and at most maxAhead seconds ahead of `now`.
  bool isFresh(platform::Date now) const;

  // Replaces the folder's request whole and atomically. A request that does not encode or a
  // file that cannot be written leaves the main application without a destination; the
  // failure is logged (category "pages") when a log is given.
  void write(const std::filesystem::path& folder,
             const std::optional<platform::Logger>& log = std::nullopt) const;
  // Reads the folder's request, deletes the file whatever it held, and gives the request when
  // it decodes and is fresh.
  static std::optional<MacPageRequest> take(const std::filesystem::path& folder,
                                            platform::Date now);

  // The file's form without the file.
  std::optional<platform::Bytes> jsonData() const;
  static std::optional<MacPageRequest> fromJSON(platform::ByteView bytes);

  bool operator==(const MacPageRequest&) const = default;
};

void to_json(platform::json::Json& out, const MacPageRequest& request);
void from_json(const platform::json::Json& in, MacPageRequest& request);

}  // namespace MarvaneGuides
