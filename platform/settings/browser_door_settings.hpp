#pragma once

#include <string>
#include <vector>

namespace platform::settings {

// Where a browser whose door is shut (it runs without the system's browser extension) may still
// go: only what it needs to install that extension. Each entry also covers its subdomains.
struct BrowserDoorSettings {
  std::vector<std::string> reachable = {
      // The product's web site and its backend.
      "marvane.corvella.in",
      "api.marvane.corvella.in",
      // Chrome: the web store, sign-in, extension downloads and updates, and their assets.
      "chromewebstore.google.com",
      "chrome.google.com",
      "clients2.google.com",
      "clients2.googleusercontent.com",
      "clients4.google.com",
      "update.googleapis.com",
      "accounts.google.com",
      "www.googleapis.com",
      "ssl.gstatic.com",
      "www.gstatic.com",
      "fonts.gstatic.com",
      "fonts.googleapis.com",
      "lh3.googleusercontent.com",
      "edgedl.me.gvt1.com",
      "redirector.gvt1.com",
      // Brave: its extension and component updaters.
      "go-updater.brave.com",
      "componentupdater.brave.com",
      "extensionupdater.brave.com",
      "brave-core-ext.s3.brave.com",
      // Edge: the add-ons store, sign-in and extension downloads.
      "microsoftedge.microsoft.com",
      "edge.microsoft.com",
      "msedgeextensions.sf.tlu.dl.delivery.mp.microsoft.com",
      "login.microsoftonline.com",
      "login.live.com",
      // Firefox: the add-ons site, its downloads and services, and sign-in.
      "addons.mozilla.org",
      "addons.cdn.mozilla.net",
      "services.addons.mozilla.org",
      "versioncheck.addons.mozilla.org",
      "accounts.firefox.com",
      "api.accounts.firefox.com",
  };
};

}  // namespace platform::settings
