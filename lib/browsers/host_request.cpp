#include "lib/browsers/host_request.hpp"

#include <algorithm>

#include "lib/browsers/whole_milliseconds.hpp"
#include "platform/json/json.hpp"
#include "platform/text/unicode.hpp"

namespace MacBrowsers {

namespace json = platform::json;
using NativeMessage::Incoming;

namespace {

// How far into each list an adoption looks.
constexpr std::size_t kSitesLookedAt = 2000;
constexpr std::size_t kKeywordsLookedAt = 400;
constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kShortestKeyword = 2;
constexpr std::size_t kLongestKeyword = 60;
// A request may come from a clock up to this far ahead of the reader's.
constexpr double kFreshAhead = 60;

bool isHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool hasLineBreak(std::string_view text) {
  // U+000A to U+000D, U+0085, U+2028, U+2029: each always starts a
  // character of its own, so finding the code point finds the character.
  static constexpr std::string_view kBreaks[] = {"\n",       "\v",           "\f",          "\r",
                                                 "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
  return std::any_of(std::begin(kBreaks), std::end(kBreaks),
                     [&](std::string_view mark) { return text.find(mark) != text.npos; });
}

// Tidies the first `lookAt` entries, keeps each distinct result in order,
// and stops at `keep` results.
template <class Tidy>
std::vector<std::string> collect(const std::optional<std::vector<std::string>>& entries,
                                 std::size_t lookAt, std::size_t keep, Tidy tidy) {
  std::vector<std::string> kept;
  if (!entries) return kept;
  std::set<std::string, std::less<>> seen;
  const std::size_t end = std::min(entries->size(), lookAt);
  for (std::size_t i = 0; i < end && kept.size() < keep; ++i) {
    auto value = tidy((*entries)[i]);
    if (!value || !seen.insert(*value).second) continue;
    kept.push_back(std::move(*value));
  }
  return kept;
}

}  // namespace

const std::set<std::string, std::less<>>& HostRequest::pages() {
  static const std::set<std::string, std::less<>> names{"browsers", "sites", "sos", "home",
                                                        "schedules"};
  return names;
}

std::optional<HostRequest> HostRequest::make(const Incoming& message, std::string_view browser,
                                             std::string_view profile, platform::Date now) {
  HostRequest request;
  request.browser = browser;
  request.profile = profile;
  request.at = now;
  switch (message.type) {
    case Incoming::Kind::adopt:
      request.kind = Kind::adopt;
      request.sites = collect(message.sites, kSitesLookedAt, maxSites, site);
      request.keywords = collect(message.keywords, kKeywordsLookedAt, maxKeywords, keyword);
      if (request.sites.empty() && request.keywords.empty()) return std::nullopt;
      return request;
    case Incoming::Kind::add: {
      auto host = message.site ? site(*message.site) : std::nullopt;
      if (!host) return std::nullopt;
      request.kind = Kind::add;
      request.sites = {std::move(*host)};
      return request;
    }
    case Incoming::Kind::open:
      request.kind = Kind::open;
      request.page = message.page && pages().contains(*message.page) ? *message.page : "browsers";
      return request;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> HostRequest::site(std::string_view text) {
  std::string host = platform::text::lowercased(platform::text::trimmed(text));
  if (const auto scheme = host.find("://"); scheme != std::string::npos) host.erase(0, scheme + 3);
  if (const auto cut = host.find_first_of("/?#:"); cut != std::string::npos) host.erase(cut);
  while (!host.empty() && host.back() == '.') host.pop_back();
  // Every accepted character is one byte, so the byte count is the length.
  if (host.empty() || host.size() > kMaxHostLength) return std::nullopt;
  if (host.find('.') == std::string::npos || host.front() == '.') return std::nullopt;
  if (host.find("..") != std::string::npos) return std::nullopt;
  if (!std::all_of(host.begin(), host.end(), isHostCharacter)) return std::nullopt;
  return host;
}

std::optional<std::string> HostRequest::keyword(std::string_view text) {
  std::string word = platform::text::lowercased(platform::text::trimmed(text));
  const std::size_t length = platform::text::characterCount(word);
  if (length < kShortestKeyword || length > kLongestKeyword) return std::nullopt;
  if (hasLineBreak(word)) return std::nullopt;
  return word;
}

std::string HostRequest::fileName() const {
  const std::string head = std::string(platform::rawValue(kind)) + "." + browser + "." + profile;
  if (kind == Kind::adopt) return head + ".json";
  return head + "." + std::to_string(truncatedMilliseconds(at)) + ".json";
}

bool HostRequest::isFresh(platform::Date date) const {
  const double age = date.since(at);
  return age >= -kFreshAhead && age <= freshFor;
}

void to_json(json::Json& out, const HostRequest& request) {
  out = json::Json::object();
  json::write(out, "kind", std::string(platform::rawValue(request.kind)));
  json::write(out, "browser", request.browser);
  json::write(out, "profile", request.profile);
  json::write(out, "sites", request.sites);
  json::write(out, "keywords", request.keywords);
  json::write(out, "page", request.page);
  json::write(out, "at", request.at);
}

void from_json(const json::Json& in, HostRequest& request) {
  json::requireObject(in, "request");
  const auto kind = platform::fromRawValue<HostRequest::Kind>(json::read<std::string>(in, "kind"));
  if (!kind) throw json::DecodeError("kind: not a request kind");
  request.kind = *kind;
  request.browser = json::read<std::string>(in, "browser");
  request.profile = json::read<std::string>(in, "profile");
  request.sites = json::read<std::vector<std::string>>(in, "sites");
  request.keywords = json::read<std::vector<std::string>>(in, "keywords");
  request.page = json::readOptional<std::string>(in, "page");
  request.at = json::read<platform::Date>(in, "at");
}

void to_json(json::Json& out, const AdoptedNote& note) {
  out = json::Json::object();
  json::write(out, "browser", note.browser);
  json::write(out, "sites", note.sites);
  json::write(out, "keywords", note.keywords);
  json::write(out, "at", note.at);
}

void from_json(const json::Json& in, AdoptedNote& note) {
  json::requireObject(in, "adopted note");
  note.browser = json::read<std::string>(in, "browser");
  note.sites = json::read<std::int64_t>(in, "sites");
  note.keywords = json::read<std::int64_t>(in, "keywords");
  note.at = json::read<platform::Date>(in, "at");
}

}  // namespace MacBrowsers
