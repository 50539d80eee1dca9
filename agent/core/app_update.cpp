#include "agent/core/app_update.hpp"

#include <charconv>
#include <limits>

#include "platform/json/json.hpp"
#include "platform/text/characters.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneCore {

namespace AppVersionOrder {

std::vector<std::int64_t> components(std::string_view input) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::string trimmed = platform::text::trimmedSpacesAndTabs(input);
  std::string_view text = trimmed;
  if (!text.empty() && (text.front() == 'v' || text.front() == 'V')) text.remove_prefix(1);
  std::vector<std::int64_t> out;
  // The component being read, and whether a digit of it has been read yet.
  std::int64_t number = 0;
  bool reading = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      const std::int64_t digit = c - '0';
      number = number > (kMax - digit) / 10 ? kMax : number * 10 + digit;
      reading = true;
    } else if (c == '.' && reading) {
      out.push_back(number);
      number = 0;
      reading = false;
    } else {
      break;
    }
  }
  if (reading) out.push_back(number);
  return out;
}

bool isNewer(std::string_view a, std::string_view than) {
  const auto left = components(a);
  const auto right = components(than);
  if (left.empty() || right.empty()) return false;
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    const std::int64_t x = i < left.size() ? left[i] : 0;
    const std::int64_t y = i < right.size() ? right[i] : 0;
    if (x != y) return x > y;
  }
  return false;
}

bool runs(SystemVersion os, const std::optional<std::string>& minimum) {
  if (!minimum || components(*minimum).empty()) return true;
  const std::string system =
      std::to_string(os.major) + "." + std::to_string(os.minor) + "." + std::to_string(os.patch);
  return !isNewer(*minimum, system);
}

}  // namespace AppVersionOrder

namespace AppUpdateJudge {

AppUpdateVerdict verdict(const AppVersionAnswer& answer,
                         const std::optional<AppStoreListing>& store, std::string_view current,
                         AppVersionOrder::SystemVersion os,
                         const std::optional<std::string>& laterSaid) {
  using AppVersionOrder::isNewer;
  const std::string latest = platform::text::trimmedSpacesAndTabs(answer.latest);
  if (!isNewer(latest, current) || !store || !isNewer(store->version, current) ||
      isNewer(latest, store->version) || !AppVersionOrder::runs(os, store->minimumOS)) {
    return {};
  }
  const std::string target = isNewer(store->version, latest) ? store->version : latest;
  const std::string type = platform::text::lowercased(answer.updateType);
  AppUpdateVerdict out{.offer = std::nullopt, .waiting = target};
  if (type == "mandatory") {
    out.offer = AppUpdateOffer{target, true};
  } else if (type == "suggested" || type == "none") {
    const bool putOff = laterSaid && platform::text::trimmedSpacesAndTabs(*laterSaid) == target;
    if (!putOff) out.offer = AppUpdateOffer{target, false};
  }
  return out;
}

Updated updated(std::string_view current, const std::optional<std::string>& celebrated) {
  if (!celebrated) return Updated{.due = false, .record = true};
  return Updated{.due = AppVersionOrder::isNewer(current, *celebrated),
                 .record = AppVersionOrder::isNewer(*celebrated, current)};
}

}  // namespace AppUpdateJudge

std::optional<std::string> AppUpdateMemory::laterSaid() const { return defaults_.string(kLater); }

void AppUpdateMemory::answered(std::string_view version) {
  defaults_.set(kLater, platform::json::Json(platform::text::trimmedSpacesAndTabs(version)));
}

std::optional<std::string> AppUpdateMemory::waiting(std::string_view current) const {
  auto known = defaults_.string(kLatestKnown);
  if (known && AppVersionOrder::isNewer(*known, current)) return known;
  return std::nullopt;
}

void AppUpdateMemory::keepWaiting(const std::optional<std::string>& version) {
  if (version) {
    defaults_.set(kLatestKnown, platform::json::Json(*version));
  } else {
    defaults_.remove(kLatestKnown);
  }
}

std::optional<std::string> AppUpdateMemory::celebrated() const {
  return defaults_.string(kCelebrated);
}

std::int64_t AppUpdateMemory::celebratedBuild() const {
  return defaults_.integer(kCelebratedBuild).value_or(0);
}

void AppUpdateMemory::celebrated(const std::string& version, std::int64_t build) {
  defaults_.set(kCelebrated, platform::json::Json(version));
  defaults_.set(kCelebratedBuild, platform::json::Json(build));
}

void AppUpdateMemory::forget() {
  defaults_.remove(kLater);
  defaults_.remove(kLatestKnown);
}

void AppUpdateMemory::armUnboxing() { celebrated("0.0.1", 0); }

std::string AppStoreLink::app(const AppStoreSettings& settings) {
  return "itms-apps://" + settings.host + "/app/id" + settings.appID;
}

std::string AppStoreLink::web(const AppStoreSettings& settings) {
  return "https://" + settings.host + "/app/id" + settings.appID;
}

std::string AppBuild::version(const std::optional<std::string>& shortVersion) {
  return shortVersion.value_or("0");
}

std::int64_t AppBuild::build(const std::optional<std::string>& bundleVersion) {
  if (!bundleVersion || bundleVersion->empty()) return 0;
  std::string_view text = *bundleVersion;
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.starts_with('-')) return 0;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
  return value;
}

}  // namespace MarvaneCore
