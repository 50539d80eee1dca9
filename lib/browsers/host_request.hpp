#pragma once

// What a browser extension asks of the product: adopt lists of sites and
// keywords, add one site, or open a page. The host writes each request as a
// file in the shared "requests" folder; the agent shows "open" pages, the
// main application applies "adopt" and "add".
//
// JSON: {"at": ms, "browser", "keywords", "kind", "page"?, "profile",
// "sites"}; every key but "page" is required.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/incoming_message.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacBrowsers {

struct HostRequest {
  enum class Kind { adopt, add, open };

  static constexpr std::string_view folderName = "requests";
  static constexpr std::size_t maxSites = 1000;
  static constexpr std::size_t maxKeywords = 200;
  // Seconds after which a request is no longer honoured.
  static constexpr double freshFor = 600;
  static const std::set<std::string, std::less<>>& pages();

  Kind kind = Kind::open;
  std::string browser{};
  std::string profile{};
  std::vector<std::string> sites{};     // "adopt": 0 to 1000; "add": one; "open": none
  std::vector<std::string> keywords{};  // "adopt": 0 to 200; otherwise none
  std::optional<std::string> page{};    // "open" only
  platform::Date at{};

  // The request of an incoming message, or none when it yields nothing
  // usable or is no request.
  static std::optional<HostRequest> make(const NativeMessage::Incoming& message,
                                         std::string_view browser, std::string_view profile,
                                         platform::Date now);
  // One site entry reduced to a bare lower-case host name, or none.
  static std::optional<std::string> site(std::string_view text);
  // One keyword trimmed and lower-cased, 2 to 60 characters without a line
  // break, or none.
  static std::optional<std::string> keyword(std::string_view text);

  // "adopt.<browser>.<profile>.json": a newer adoption replaces an unread
  // one. "<kind>.<browser>.<profile>.<ms>.json" for the others.
  std::string fileName() const;
  // Made at most 600 s before, or at most 60 s after, the date.
  bool isFresh(platform::Date date) const;

  bool operator==(const HostRequest&) const = default;
};

inline constexpr platform::RawValueTable<HostRequest::Kind, 3> kHostRequestKindWords{{
    {HostRequest::Kind::adopt, "adopt"},
    {HostRequest::Kind::add, "add"},
    {HostRequest::Kind::open, "open"},
}};
constexpr const auto& rawValueTable(HostRequest::Kind) { return kHostRequestKindWords; }

// Which browser lists were adopted, how many entries, and when.
struct AdoptedNote {
  std::string browser{};
  std::int64_t sites = 0;
  std::int64_t keywords = 0;
  platform::Date at{};
  bool operator==(const AdoptedNote&) const = default;
};

void to_json(platform::json::Json& out, const HostRequest& request);
void from_json(const platform::json::Json& in, HostRequest& request);
void to_json(platform::json::Json& out, const AdoptedNote& note);
void from_json(const platform::json::Json& in, AdoptedNote& note);

}  // namespace MacBrowsers
