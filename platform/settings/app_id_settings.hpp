#pragma once

#include <string>
#include <vector>

namespace platform::settings {

// The applications the system names by their bundle identifiers and finds on this desktop
// under other names: their desktop entries' ids, tried in order (the first one installed is
// the application). Debian's Chromium stands in for Chrome, as the browsers' data folders do
// (lib/browsers). Any other identifier is a desktop entry's id less ".desktop".
struct AppIdSettings {
  struct Alias {
    std::string identifier;
    std::vector<std::string> desktopIds;
  };

  std::vector<Alias> aliases = {
      {"com.google.Chrome", {"google-chrome.desktop", "chromium.desktop"}},
      {"com.microsoft.edgemac", {"microsoft-edge.desktop"}},
      {"com.brave.Browser", {"brave-browser.desktop"}},
      {"org.mozilla.firefox", {"firefox-esr.desktop", "firefox.desktop"}},
  };
};

}  // namespace platform::settings
