#pragma once

// Telling the user about a newer release in the platform's app store: how
// version texts are ordered, whether to offer an update now and whether it
// is required, what was put off and what was celebrated after an update,
// the store links and the running build. Unrelated to the guardian's
// update service, which installs signed packages and never consults these.
//
//   auto verdict = AppUpdateJudge::verdict(answer, listing, AppBuild::version(info), os,
//   memory.laterSaid()); if (verdict.offer) show(*verdict.offer);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/defaults/defaults.hpp"

namespace MarvaneCore {

namespace AppVersionOrder {

struct SystemVersion {
  std::int64_t major = 0;
  std::int64_t minor = 0;
  std::int64_t patch = 0;
};

// "v2.10.3" gives 2, 10, 3; reading stops at the first character that is
// neither an ASCII digit nor a "." after a number; numbers beyond 64 bits
// are the largest 64-bit number.
std::vector<std::int64_t> components(std::string_view text);
// Position by position, missing positions as 0; false when either side has
// no components.
bool isNewer(std::string_view a, std::string_view than);
// Whether a system of that version runs a release with that minimum.
bool runs(SystemVersion os, const std::optional<std::string>& minimum);

}  // namespace AppVersionOrder

struct AppVersionAnswer {
  std::string updateType;  // "mandatory", "suggested", "none" or another word, any case
  std::string latest;
  bool operator==(const AppVersionAnswer&) const = default;
};

struct AppStoreListing {
  std::string version;
  std::optional<std::string> minimumOS;
  bool operator==(const AppStoreListing&) const = default;
};

struct AppUpdateOffer {
  std::string latest;
  bool required = false;
  bool operator==(const AppUpdateOffer&) const = default;
};

struct AppUpdateVerdict {
  std::optional<AppUpdateOffer> offer;
  std::optional<std::string> waiting;
  bool operator==(const AppUpdateVerdict&) const = default;
};

namespace AppUpdateJudge {

AppUpdateVerdict verdict(const AppVersionAnswer& answer,
                         const std::optional<AppStoreListing>& store, std::string_view current,
                         AppVersionOrder::SystemVersion os,
                         const std::optional<std::string>& laterSaid);

struct Updated {
  bool due = false;     // show the after-update moment
  bool record = false;  // record the running version as celebrated
  bool operator==(const Updated&) const = default;
};
Updated updated(std::string_view current, const std::optional<std::string>& celebrated);

}  // namespace AppUpdateJudge

// What was put off and celebrated, kept in the defaults suite its creator passes.
class AppUpdateMemory {
 public:
  static constexpr std::string_view kLater = "update.later";
  static constexpr std::string_view kLatestKnown = "update.latestKnown";
  static constexpr std::string_view kCelebrated = "update.celebrated";
  static constexpr std::string_view kCelebratedBuild = "update.celebratedBuild";

  explicit AppUpdateMemory(platform::Defaults defaults) : defaults_(std::move(defaults)) {}

  std::optional<std::string> laterSaid() const;
  void answered(std::string_view version);
  std::optional<std::string> waiting(std::string_view current) const;
  void keepWaiting(const std::optional<std::string>& version);
  std::optional<std::string> celebrated() const;
  std::int64_t celebratedBuild() const;
  void celebrated(const std::string& version, std::int64_t build);
  void forget();
  // Makes every released version newer than the celebrated one.
  void armUnboxing();

 private:
  platform::Defaults defaults_;
};

// Where the product's store page is; configuration.
struct AppStoreSettings {
  std::string appID = "6740000000";
  std::string host = "apps.apple.com";
};

namespace AppStoreLink {
// "itms-apps://<host>/app/id<id>", which opens the store application.
std::string app(const AppStoreSettings& settings);
// "https://<host>/app/id<id>".
std::string web(const AppStoreSettings& settings);
}  // namespace AppStoreLink

namespace AppBuild {
// The bundle's short version string, or "0".
std::string version(const std::optional<std::string>& shortVersion);
// The bundle version as a decimal 64-bit integer (a sign allowed), else 0.
std::int64_t build(const std::optional<std::string>& bundleVersion);
}  // namespace AppBuild

}  // namespace MarvaneCore
