#pragma once

// The four browsers that take the browser extension through native messaging,
// with the facts every program needs to reach them: their names in files and
// messages, their bundle identifiers, and where their native-messaging host
// manifests lie.
//
//   auto browser = MacBrowsers::lockedBrowser("chrome");          // chrome
//   MacBrowsers::browserForBundleID("com.microsoft.edgemac");     // edge
//   MacBrowsers::nativeHostFolders(LockedBrowser::brave);         // two folders

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/raw_values.hpp"

namespace MacBrowsers {

// In the order every walk over all browsers takes.
enum class LockedBrowser { chrome, edge, brave, firefox };

inline constexpr platform::RawValueTable<LockedBrowser, 4> kLockedBrowserNames{{
    {LockedBrowser::chrome, "chrome"},
    {LockedBrowser::edge, "edge"},
    {LockedBrowser::brave, "brave"},
    {LockedBrowser::firefox, "firefox"},
}};
constexpr const auto& rawValueTable(LockedBrowser) { return kLockedBrowserNames; }

// The order the browsers are shown in to the user, on the browsers page and in the
// list of browsers to reopen.
inline constexpr std::array<LockedBrowser, 4> kShownOrder{
    LockedBrowser::chrome, LockedBrowser::brave, LockedBrowser::firefox, LockedBrowser::edge};

// The browser of exactly this name (case-sensitive); none for any other text.
std::optional<LockedBrowser> lockedBrowser(std::string_view rawValue);

// The application's bundle identifier, and the browser of exactly one of
// them (case-sensitive: Edge's policy domain "com.microsoft.Edge" is none).
std::string_view bundleID(LockedBrowser browser);
std::optional<LockedBrowser> browserForBundleID(std::string_view bundleID);

// The name shown to the user ("Chrome").
std::string_view displayName(LockedBrowser browser);
// The code-signing team of the browser's maker (ten characters).
std::string_view teamID(LockedBrowser browser);
// The managed-preferences domain the browser reads administrator policies
// from; Edge's differs from its bundle identifier.
std::string_view policyDomain(LockedBrowser browser);

// Whether the browser takes the Firefox form of the host manifest; the
// other three take the Chromium form.
bool takesFirefoxManifest(LockedBrowser browser);

// The system-wide native-messaging host folders, in the order browsers look
// in them: Brave reads Chrome's folder first, then its own.
std::vector<std::string> nativeHostFolders(LockedBrowser browser);
// The first of them.
std::string nativeHostFolder(LockedBrowser browser);
// The per-user folder: the home folder's path (without a trailing slash)
// followed by the browser's own path. Brave reads Chrome's.
std::string userNativeHostFolder(LockedBrowser browser, std::string_view home);

}  // namespace MacBrowsers
