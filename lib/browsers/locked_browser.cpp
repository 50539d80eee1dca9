#include "lib/browsers/locked_browser.hpp"

#include <array>
#include <utility>

namespace MacBrowsers {

namespace {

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

const LinuxFolders& linuxFolders(LockedBrowser browser) {
  for (const auto& folders : kLinuxFolders) {
    if (folders.browser == browser) return folders;
  }
  return kLinuxFolders.front();
}

std::vector<NativeHostFolder> nativeHostFolders(LockedBrowser browser) {
  std::vector<NativeHostFolder> folders;
  for (const auto& folder : linuxFolders(browser).nativeHosts) {
    if (!folder.path.empty()) folders.push_back(folder);
  }
  return folders;
}

std::string nativeHostFolder(LockedBrowser browser) {
  return std::string(linuxFolders(browser).nativeHosts.front().path);
}

std::vector<std::string> userNativeHostFolders(LockedBrowser browser, std::string_view home) {
  std::vector<std::string> folders;
  for (const auto folder : linuxFolders(browser).userNativeHosts) {
    if (!folder.empty()) folders.push_back(std::string(home).append("/").append(folder));
  }
  return folders;
}

}  // namespace MacBrowsers
