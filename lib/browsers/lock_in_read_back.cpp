#include "lib/browsers/lock_in_read_back.hpp"

#include <cmath>
#include <string_view>

namespace MacBrowsers::LockInReadBack {
namespace {

using Kind = State::Kind;

// The whole-number value of a number of any kind (a flag counts as 0 or 1,
// a real is cut toward zero); none for anything else, or a real with no
// 64-bit whole value.
std::optional<std::int64_t> wholeNumber(const std::optional<PlistValue>& value) {
  if (!value) return std::nullopt;
  if (const auto* flag = value->boolean()) return *flag ? 1 : 0;
  if (const auto* integer = value->integer()) return *integer;
  if (const auto* real = value->real()) {
    // 2^63 is exactly representable; anything at or beyond it is not an int64.
    constexpr double kLimit = 9223372036854775808.0;
    const double whole = std::trunc(*real);
    if (!std::isfinite(whole) || whole >= kLimit || whole < -kLimit) return std::nullopt;
    return static_cast<std::int64_t>(whole);
  }
  return std::nullopt;
}

// The truth of a number of any kind; none for anything else.
std::optional<bool> truth(const std::optional<PlistValue>& value) {
  if (!value) return std::nullopt;
  if (const auto* flag = value->boolean()) return *flag;
  if (const auto* integer = value->integer()) return *integer != 0;
  if (const auto* real = value->real()) return *real != 0;
  return std::nullopt;
}

BrowserState compareBrowser(const LockInProfile& profile, LockedBrowser browser,
                            const ManagedPreferences& source, const MarvaneExtension& ids) {
  const std::string_view domain = policyDomain(browser);
  std::vector<std::string> differing;
  bool anyAnswer = false;
  // The dictionary's order is ascending by key, the order the keys are asked.
  for (const auto& [key, wanted] : profile.policies(browser, ids)) {
    const auto answer = source.forced(key, domain);
    if (answer) anyAnswer = true;
    if (!answer || !(*answer == wanted)) differing.push_back(key);
  }
  if (differing.empty()) return {BrowserState::Kind::applied};
  if (!anyAnswer) return {BrowserState::Kind::missing};
  return {BrowserState::Kind::different, std::move(differing)};
}

Result compare(const LockInProfile& profile, const ManagedPreferences& source,
               std::optional<std::int64_t> installedVersion, const MarvaneExtension& ids) {
  Result result{.installedVersion = installedVersion};
  std::vector<LockedBrowser> notApplied;
  bool allMissing = true;
  for (const auto browser : profile.browsers) {
    auto state = compareBrowser(profile, browser, source, ids);
    if (state.kind != BrowserState::Kind::applied) {
      notApplied.push_back(browser);
      if (state.kind != BrowserState::Kind::missing) allMissing = false;
    }
    result.browsers.insert_or_assign(browser, std::move(state));
  }

  if (installedVersion && *installedVersion < profile.version) {
    result.state = {.kind = Kind::outdated, .installed = *installedVersion};
  } else if (notApplied.empty()) {
    result.state = {.kind = Kind::installed};
  } else if (!installedVersion && allMissing) {
    result.state = {.kind = Kind::missing};
  } else {
    result.state = {.kind = Kind::partial, .missing = std::move(notApplied)};
  }
  return result;
}

}  // namespace

Result read(const LockInProfile& profile, const ManagedPreferences& source,
            const MarvaneExtension& ids) {
  const std::string_view domain = LockInProfile::markerDomain;
  const auto installedVersion = wholeNumber(source.forced(LockInProfile::markerVersionKey, domain));
  const bool installedChoice =
      truth(source.forced(LockInProfile::markerPrivateWindowsKey, domain)).value_or(true);

  if (installedVersion && *installedVersion >= profile.version &&
      installedChoice != profile.privateWindowsOff) {
    LockInProfile other = profile;
    other.privateWindowsOff = installedChoice;
    auto result = compare(other, source, installedVersion, ids);
    if (result.state.kind == Kind::installed) {
      result.state = {.kind = Kind::otherChoice, .privateWindowsOff = installedChoice};
    }
    return result;
  }
  return compare(profile, source, installedVersion, ids);
}

MacHealth::LayerState Result::layerState(bool expected) const {
  using MacHealth::LayerState;
  switch (state.kind) {
    case Kind::installed:
      return LayerState::on();
    case Kind::outdated:
      return LayerState::degraded("profile_outdated");
    case Kind::otherChoice:
      return LayerState::degraded(state.privateWindowsOff ? "profile_other_choice"
                                                          : "private_windows_open");
    case Kind::partial:
      return expected ? LayerState::lost("profile_partial")
                      : LayerState::degraded("profile_partial");
    case Kind::missing:
      break;
  }
  return expected ? LayerState::lost("profile_removed") : LayerState::settingUp("install_profile");
}

}  // namespace MacBrowsers::LockInReadBack
