#pragma once

// Whether the browser lock-in profile is in force, and how far: one overall
// state, one state per browser and the version its marker records. It reads
// the managed preferences in force for each browser's policy domain and the
// marker's domain, and compares them key by key with what the wanted
// profile forces; it never looks at installed profiles as such.
//
//   const auto result = LockInReadBack::read(LockInProfile::current(),
//                                            *systemManagedPreferences(paths));
//   if (result.present()) { /* installed, outdated or the other choice */ }
//   layers[lockIn] = result.layerState(/*expected=*/true);
//
// Values compare by kind as well as value: a flag never equals an integer,
// an integer never equals a real, so a forced 0 is not the wanted false.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lib/browsers/lock_in_profile.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/managed_preferences.hpp"
#include "lib/health/layer_state.hpp"
#include "platform/plist/property_list.hpp"

namespace MacBrowsers::LockInReadBack {

// A property-list value in its comparable form.
using PlistValue = platform::plist::Value;

struct State {
  enum class Kind { installed, missing, partial, outdated, otherChoice };
  Kind kind = Kind::missing;
  std::vector<LockedBrowser> missing{};  // partial: the browsers not fully applied
  std::int64_t installed = 0;            // outdated: the version in force
  bool privateWindowsOff = false;        // otherChoice: the choice in force

  bool operator==(const State&) const = default;
};

struct BrowserState {
  enum class Kind { applied, missing, different };
  Kind kind = Kind::missing;
  std::vector<std::string> keys{};  // different: the keys that differ, ascending

  bool operator==(const BrowserState&) const = default;
};

struct Result {
  State state{};
  std::map<LockedBrowser, BrowserState> browsers{};
  std::optional<std::int64_t> installedVersion{};

  // Nothing in force: missing, no browsers, no version.
  static Result nothing() { return {}; }

  // In force at some version or choice.
  bool present() const {
    return state.kind == State::Kind::installed || state.kind == State::Kind::outdated ||
           state.kind == State::Kind::otherChoice;
  }

  // The health of the lock-in layer. `expected`: the caller already counts
  // on the profile being in place, so its absence is a loss rather than a
  // step of setting up.
  MacHealth::LayerState layerState(bool expected) const;

  bool operator==(const Result&) const = default;
};

// The profile read back from the source. Never fails: whatever cannot be
// read counts as not in force.
Result read(const LockInProfile& profile, const ManagedPreferences& source,
            const MarvaneExtension& ids = {});

}  // namespace MacBrowsers::LockInReadBack
