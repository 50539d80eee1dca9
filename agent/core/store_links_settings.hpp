#pragma once

// Where the product and its store listings live: the hosts of the product
// site and of the seven stores, and the listing identifiers. The defaults
// are the values the product ships with; the program and tests may replace
// any of them.

#include <string>

namespace MarvaneCore {

struct StoreLinksSettings {
  std::string siteHost = "marvane.corvella.in";
  std::string googlePlayHost = "play.google.com";
  std::string appStoreHost = "apps.apple.com";
  std::string microsoftStoreHost = "apps.microsoft.com";
  std::string chromeWebStoreHost = "chromewebstore.google.com";
  std::string edgeAddonsHost = "microsoftedge.microsoft.com";
  std::string firefoxAddonsHost = "addons.mozilla.org";
  std::string operaAddonsHost = "addons.opera.com";

  // The phone app's Google Play listing id, the extension's store ids and
  // its Firefox listing name.
  std::string googlePlayListing = "in.corvella.marvane";
  std::string chromeExtensionId = "kcmjbhflbcgdhnpmhhlkgbbmjlkokpje";
  std::string edgeAddonId = "ohgbpkcmjbdnhgnkhaeigmmgpbbcdlmm";
  std::string firefoxListing = "marvane";
  // The "utm_source" of the share links.
  std::string utmSource = "marvane.corvella.in";
};

}  // namespace MarvaneCore
