#include "lib/browsers/safari_bridge.hpp"

#include <algorithm>

#include "lib/browsers/lenient_json.hpp"
#include "lib/browsers/native_message.hpp"
#include "platform/json/json.hpp"
#include "platform/text/unicode.hpp"

namespace MacBrowsers::SafariBridge {

namespace json = platform::json;
using MacPolicy::PolicyDocument;
using platform::Date;

namespace {

constexpr std::size_t kExtensionIDLength = 80;
constexpr std::size_t kProfileLength = 64;
constexpr std::size_t kTroubleLength = 80;
constexpr std::size_t kReasonLength = 20;
constexpr std::size_t kCatchIDLength = 64;
constexpr std::size_t kMostProfiles = 12;
constexpr std::size_t kMostCatchIDs = 20;
constexpr std::size_t kMostCatches = 50;
constexpr std::int64_t kMostTabs = 10000;
constexpr std::size_t kUsageProfileLength = 40;
constexpr std::string_view kDefaultProfile = "default";

const json::Json& objectOrEmpty(const json::Json& message) {
  static const json::Json empty = json::Json::object();
  return message.is_object() ? message : empty;
}

std::optional<bool> flag(const json::Json& message, std::string_view key) {
  return Lenient::read<bool>(message, key);
}

std::optional<std::string> text(const json::Json& message, std::string_view key) {
  return Lenient::read<std::string>(message, key);
}

// A number without a fraction that fits 64 bits; never a truth value.
std::optional<std::int64_t> whole(const json::Json& message, std::string_view key) {
  return Lenient::read<std::int64_t>(message, key);
}

template <class T>
void dropOldest(std::vector<T>& items, std::size_t most) {
  if (items.size() > most) items.erase(items.begin(), items.end() - static_cast<long>(most));
}

void recordBeat(const json::Json& message, SafariStatus& status, Date now) {
  if (flag(message, "beat") != true) return;
  status.lastBeatAt = now;
  auto tabs = whole(message, "tabs");
  if (tabs && (*tabs < 0 || *tabs > kMostTabs)) tabs.reset();
  if (!tabs) {
    status.beatTabs.reset();
    status.zeroTabsSince.reset();
    return;
  }
  status.beatTabs = *tabs;
  if (*tabs > 0) {
    status.zeroTabsSince.reset();
  } else if (!status.zeroTabsSince) {
    status.zeroTabsSince = now;
  }
}

void recordProfile(const std::optional<std::string>& profile, SafariStatus& status, Date now) {
  if (!profile) return;
  const auto name = platform::text::prefix(*profile, kProfileLength);
  if (name.empty()) return;
  status.profiles[name] = now;
  if (status.profiles.size() <= kMostProfiles) return;
  const auto oldest =
      std::min_element(status.profiles.begin(), status.profiles.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  status.profiles.erase(oldest);
}

// Steps of a catch; true when it added an adult catch.
bool recordCatch(const json::Json& message, SafariStatus& status, Date now) {
  if (text(message, "type") != "catch") return false;
  const auto reason = text(message, "reason");
  if (!reason) return false;
  if (*reason == testReason) {
    status.testPassedAt = now;
    return false;
  }
  const auto shortReason = platform::text::prefix(*reason, kReasonLength);
  if (const auto id = text(message, "id")) {
    auto shortID = platform::text::prefix(*id, kCatchIDLength);
    if (!shortID.empty()) {
      if (std::find(status.catchIDs.begin(), status.catchIDs.end(), shortID) !=
          status.catchIDs.end()) {
        return false;
      }
      status.catchIDs.push_back(std::move(shortID));
      dropOldest(status.catchIDs, kMostCatchIDs);
    }
  }
  status.lastCatchAt = now;
  status.lastCatch = shortReason;
  if (!adultReasons().contains(*reason)) return false;
  status.catches.push_back({shortReason, now});
  dropOldest(status.catches, kMostCatches);
  return true;
}

// Writes the value under the key, or nothing when it has no JSON form.
template <class T>
void writeIfPossible(json::Json& out, std::string_view key, const T& value) {
  try {
    json::write(out, key, value);
  } catch (const json::EncodeError&) {
  }
}

std::vector<std::string> allowList(const PolicyDocument* policy, const SafariOwnSites& own) {
  std::vector<std::string> allow = own.domains;
  if (policy) allow.insert(allow.end(), policy->lists.allow.begin(), policy->lists.allow.end());
  std::sort(allow.begin(), allow.end());
  allow.erase(std::unique(allow.begin(), allow.end()), allow.end());
  return allow;
}

std::string usageProfile(const std::optional<std::string>& profile) {
  if (!profile) return std::string(kDefaultProfile);
  auto lower = platform::text::lowercased(*profile);
  const bool fits = !lower.empty() && lower.size() <= kUsageProfileLength &&
                    std::all_of(lower.begin(), lower.end(), [](char c) {
                      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
                    });
  return fits ? lower : std::string(kDefaultProfile);
}

}  // namespace

const std::set<std::string, std::less<>>& adultReasons() {
  static const std::set<std::string, std::less<>> reasons{"adult_search", "adult_url", "page_text",
                                                          "adult_site", "image_search"};
  return reasons;
}

void to_json(json::Json& out, const TodayAnswer& answer) {
  out = json::Json::object();
  json::write(out, "day", answer.day);
  json::write(out, "sites", answer.sites);
}

bool record(const json::Json& input, const std::optional<std::string>& profile,
            const std::optional<std::string>& extensionID, SafariStatus& status, Date now) {
  const json::Json& message = objectOrEmpty(input);
  status.lastSeen = now;
  if (extensionID && !extensionID->empty()) {
    status.extensionID = platform::text::prefix(*extensionID, kExtensionIDLength);
  }
  recordBeat(message, status, now);
  if (const auto allSites = flag(message, "allSites")) status.allSites = *allSites;
  if (const auto allowed = flag(message, "privateAllowed")) status.privateAllowed = *allowed;
  recordProfile(profile, status, now);
  if (flag(message, "page") == true) {
    status.lastPageAt = now;
    if (flag(message, "private") == true) status.lastPrivatePageAt = now;
  }
  if (const auto trouble = text(message, "trouble"); trouble && !trouble->empty()) {
    status.trouble = platform::text::prefix(*trouble, kTroubleLength);
    status.troubleAt = now;
  }
  return recordCatch(message, status, now);
}

json::Json reply(const PolicyDocument* policy, const SitesToday* today,
                 const SafariOwnSites& ownSites) {
  json::Json out = json::Json::object();
  json::write(out, "v", version);
  json::write(out, "on", policy ? policy->blocker.adult : true);
  json::write(out, "words", policy ? policy->lists.keywords : std::vector<std::string>{});
  json::write(out, "allow", allowList(policy, ownSites));
  json::write(out, "sites", policy ? policy->lists.sites : std::vector<std::string>{});
  json::write(out, "media", false);
  if (policy) {
    writeIfPossible(out, "video", NativeMessage::Policy::Video(*policy));
    writeIfPossible(out, "youtube", NativeMessage::Policy::YouTube(*policy));
    std::vector<NativeMessage::Policy::Site> rules;
    for (const auto& rule : policy->sites) rules.emplace_back(rule);
    writeIfPossible(out, "siteRules", rules);
  }
  if (today) writeIfPossible(out, "today", TodayAnswer{today->day, today->forBrowsers().sites});
  return out;
}

std::optional<UsageRequest> usageRequest(const json::Json& input) {
  const json::Json& message = objectOrEmpty(input);
  if (text(message, "type") != "usage") return std::nullopt;
  const auto v = whole(message, "v");
  if (!v || *v <= 0) return std::nullopt;
  return UsageRequest{text(message, "day"), text(message, "host"), whole(message, "seconds")};
}

std::optional<SiteUsage> usage(const UsageRequest& request,
                               const std::optional<std::string>& profile,
                               const PolicyDocument* policy, Date now,
                               const platform::Calendar& calendar) {
  return SiteUsage::make({request.day, request.host, request.seconds},
                         {.browser = std::string(browserName),
                          .profile = usageProfile(profile),
                          .policy = policy,
                          .now = now,
                          .seq = 0},
                         calendar);
}

std::optional<SiteUsage> usage(const json::Json& message, const std::optional<std::string>& profile,
                               const PolicyDocument* policy, Date now,
                               const platform::Calendar& calendar) {
  const auto request = usageRequest(message);
  if (!request) return std::nullopt;
  return usage(*request, profile, policy, now, calendar);
}

}  // namespace MacBrowsers::SafariBridge
