#pragma once

// A request to the main application to come up at a page or run a menu command: the file
// "page-request.json" in the shared folder, written by the agent right before it opens the
// main application and taken once by the main application, which acts on it only while fresh.
//
//   PageRequest{.page = MacPage::safari(), .at = clock.now()}.write(shared.url(), log);
//   if (auto request = PageRequest::take(shared.url(), clock.now())) show(*request);
//
// The one form of the request for everything that writes or reads the file: the agent's covers
// and block page, and the main application's navigation.
//
// The file lies in a folder the user can write, so the reader takes at most kMaxFileSize bytes:
// a larger file is deleted unread and counts as no request.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "agent/core/mac_page.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneCore {

struct PageRequest {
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

  // Stamped at most maxAge seconds ago and at most maxAhead seconds ahead of `now`.
  bool isFresh(platform::Date now) const;

  // Replaces the folder's request whole and atomically; false when the request does not encode
  // or the file cannot be written, which leaves the main application without a destination
  // (logged when a log is given).
  bool write(const std::filesystem::path& folder,
             const std::optional<platform::Logger>& log = std::nullopt) const;
  // Reads the folder's request, deletes the file whatever it held, and gives the request when
  // it decodes and is fresh.
  static std::optional<PageRequest> take(const std::filesystem::path& folder, platform::Date now);

  // The file's form without the file.
  std::optional<platform::Bytes> jsonData() const;
  static std::optional<PageRequest> fromJSON(platform::ByteView bytes);

  bool operator==(const PageRequest&) const = default;
};

void to_json(platform::json::Json& out, const PageRequest& request);
void from_json(const platform::json::Json& in, PageRequest& request);

}  // namespace MarvaneCore
