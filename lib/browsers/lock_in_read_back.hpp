#pragma once

// What the browser lock-in profile's read-back found in force: one overall
// state, one state per browser and the version its marker records. The
// browsers board reads these values; reading them from the managed
// preferences is the read-back's own work.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lib/browsers/locked_browser.hpp"

namespace MacBrowsers::LockInReadBack {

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

  // In force at some version or choice.
  bool present() const {
    return state.kind == State::Kind::installed || state.kind == State::Kind::outdated ||
           state.kind == State::Kind::otherChoice;
  }
  bool operator==(const Result&) const = default;
};

}  // namespace MacBrowsers::LockInReadBack
