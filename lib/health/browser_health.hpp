#pragma once

// The state of one browser's protection layer, from what is known about the
// browser and the beats of its browser extension.

#include <optional>

#include "lib/health/layer_state.hpp"
#include "platform/core/date.hpp"

namespace MacHealth::BrowserHealth {

// What is known about one browser.
struct Facts {
  bool installed = false;
  bool running = false;
  // The extension's last beat; absent when it never beat.
  std::optional<platform::Date> lastBeat;
  bool extensionOn = false;
  // Whether the extension may run in private windows; absent counts as allowed.
  std::optional<bool> privateAllowed;
};

// Rules in order: not installed is unavailable (notInstalled); never a beat
// is lost "extension_missing" while the browser runs, else setting up
// "install_extension"; a running browser whose last beat is more than `grace`
// seconds old is lost "extension_silent"; an extension turned off is degraded
// "extension_off"; one kept out of private windows is degraded
// "private_windows"; otherwise on.
LayerState state(const Facts& facts, platform::Date now, double grace);

}  // namespace MacHealth::BrowserHealth
