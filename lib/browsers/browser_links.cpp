#include "lib/browsers/browser_links.hpp"

namespace MacBrowsers {

std::string BrowserLinks::connect() const { return site + "/mac/connect"; }

std::string BrowserLinks::door(LockedBrowser browser) const {
  return connect() + "?browser=" + std::string(platform::rawValue(browser));
}

std::string BrowserLinks::listing(LockedBrowser browser, const MarvaneExtension& ids) const {
  switch (store(browser)) {
    case Store::chromeWebStore:
      return chromeWebStore + "/detail/" + ids.chromeID;
    case Store::edgeAddOns:
      return ids.edgeID ? edgeAddOns + "/addons/detail/" + *ids.edgeID
                        : edgeAddOns + "/addons/search?search=Marvane";
    case Store::firefoxAddOns:
      return firefoxAddOns + "/firefox/addon/marvane/";
  }
  return chromeWebStore + "/detail/" + ids.chromeID;
}

BrowserLinks::Store BrowserLinks::store(LockedBrowser browser) {
  switch (browser) {
    case LockedBrowser::edge:
      return Store::edgeAddOns;
    case LockedBrowser::firefox:
      return Store::firefoxAddOns;
    case LockedBrowser::chrome:
    case LockedBrowser::brave:
      return Store::chromeWebStore;
  }
  return Store::chromeWebStore;
}

std::string_view BrowserLinks::extensionsPage(LockedBrowser browser) {
  switch (browser) {
    case LockedBrowser::edge:
      return "edge://extensions/";
    case LockedBrowser::firefox:
      return "about:addons";
    case LockedBrowser::chrome:
    case LockedBrowser::brave:
      return "chrome://extensions/";
  }
  return "chrome://extensions/";
}

namespace BrowserReopen {

std::vector<std::string> arguments(LockedBrowser browser) {
  if (!keepsTabs(browser)) return {};
  return {"--restore-last-session"};
}

bool keepsTabs(LockedBrowser browser) { return browser != LockedBrowser::firefox; }

}  // namespace BrowserReopen

}  // namespace MacBrowsers
