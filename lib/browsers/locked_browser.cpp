#include "lib/browsers/locked_browser.hpp"

#include <array>
#include <utility>

namespace MacBrowsers {

namespace {

constexpr std::string_view kChromeUserFolder =
    "/Library/Application Support/Google/Chrome/NativeMessagingHosts";
constexpr std::string_view kMozillaFolder =
    "/Library/Application Support/Mozilla/NativeMessagingHosts";

constexpr std::array<std::pair<LockedBrowser, std::string_view>, 4> kBundleIDs{{
    {LockedBrowser::chrome, "com.google.Chrome"},
    {LockedBrowser::edge, "com.microsoft.edgemac"},
    {LockedBrowser::brave, "com.brave.Browser"},
    {LockedBrowser::firefox, "org.mozilla.firefox"},
}};

constexpr std::array<std::pair<LockedBrowser, std::string_view>, 4> kDisplayNames{{
    {LockedBrowser::chrome, "Chrome"},
    {LockedBrowser::edge, "Edge"},
    {LockedBrowser::brave, "Brave"},
    {LockedBrowser::firefox, "Firefox"},
}};

constexpr std::array<std::pair<LockedBrowser, std::string_view>, 4> kTeamIDs{{
    {LockedBrowser::chrome, "EQHXZ8M8AV"},
    {LockedBrowser::edge, "UBF8T346G9"},
    {LockedBrowser::brave, "KL8N8XSYF4"},
    {LockedBrowser::firefox, "43AQ936H96"},
}};

constexpr std::array<std::pair<LockedBrowser, std::string_view>, 4> kPolicyDomains{{
    {LockedBrowser::chrome, "com.google.Chrome"},
    {LockedBrowser::edge, "com.microsoft.Edge"},
    {LockedBrowser::brave, "com.brave.Browser"},
    {LockedBrowser::firefox, "org.mozilla.firefox"},
}};

}  // namespace

std::string_view displayName(LockedBrowser browser) {
  return platform::rawValueIn(kDisplayNames, browser);
}

std::string_view teamID(LockedBrowser browser) { return platform::rawValueIn(kTeamIDs, browser); }

std::string_view policyDomain(LockedBrowser browser) {
  return platform::rawValueIn(kPolicyDomains, browser);
}

std::optional<LockedBrowser> lockedBrowser(std::string_view rawValue) {
  return platform::fromRawValue<LockedBrowser>(rawValue);
}

std::string_view bundleID(LockedBrowser browser) {
  return platform::rawValueIn(kBundleIDs, browser);
}

std::optional<LockedBrowser> browserForBundleID(std::string_view bundleID) {
  return platform::fromRawValueIn(kBundleIDs, bundleID);
}

bool takesFirefoxManifest(LockedBrowser browser) { return browser == LockedBrowser::firefox; }

const SystemFolders& systemFolders(LockedBrowser browser) {
  for (const auto& folders : kSystemFolders) {
    if (folders.browser == browser) return folders;
  }
  return kSystemFolders.front();
}

std::vector<NativeHostFolder> nativeHostFolders(LockedBrowser browser) {
  std::vector<NativeHostFolder> folders;
  for (const auto& folder : systemFolders(browser).nativeHosts) {
    if (!folder.path.empty()) folders.push_back(folder);
  }
  return folders;
}

std::string nativeHostFolder(LockedBrowser browser) {
  return std::string(systemFolders(browser).nativeHosts.front().path);
}

std::string userNativeHostFolder(LockedBrowser browser, std::string_view home) {
  std::string folder(home);
  switch (browser) {
    case LockedBrowser::chrome:
    case LockedBrowser::brave:
      return folder.append(kChromeUserFolder);
    case LockedBrowser::edge:
      return folder.append("/Library/Application Support/Microsoft Edge/NativeMessagingHosts");
    case LockedBrowser::firefox:
      return folder.append(kMozillaFolder);
  }
  return folder.append(kChromeUserFolder);
}

}  // namespace MacBrowsers
