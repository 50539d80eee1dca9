#pragma once

// The addresses the system opens for a browser, and how a browser is quit
// and started again. The web site and the stores' addresses are deployment
// settings: the defaults are the shipped values.
//
//   BrowserLinks links;
//   links.door(LockedBrowser::brave);      // "<site>/mac/connect?browser=brave"
//   BrowserLinks::store(LockedBrowser::brave) == BrowserLinks::Store::chromeWebStore;

#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/marvane_extension.hpp"

namespace MacBrowsers {

struct BrowserLinks {
  enum class Store { chromeWebStore, edgeAddOns, firefoxAddOns };

  std::string site = "https://marvane.corvella.in";
  std::string chromeWebStore = "https://chromewebstore.google.com";
  std::string edgeAddOns = "https://microsoftedge.microsoft.com";
  std::string firefoxAddOns = "https://addons.mozilla.org";

  // The connect page, and the same for one browser.
  std::string connect() const;
  std::string door(LockedBrowser browser) const;
  // The extension's page in the browser's store. Without an Edge id, Edge
  // gets the store's search for the extension.
  std::string listing(LockedBrowser browser, const MarvaneExtension& ids = {}) const;

  static Store store(LockedBrowser browser);
  static std::string_view extensionsPage(LockedBrowser browser);
};

namespace BrowserReopen {
// The longest wait (seconds) for a browser to quit before starting it again.
inline constexpr double quitTimeout = 20;
// Launch arguments that bring the last session back; none for Firefox.
std::vector<std::string> arguments(LockedBrowser browser);
// Whether the user's tabs come back after such a restart.
bool keepsTabs(LockedBrowser browser);
}  // namespace BrowserReopen

}  // namespace MacBrowsers
