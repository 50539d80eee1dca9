#pragma once

// The four browsers that take the browser extension through native messaging,
// with the facts every program needs to reach them: their names in files and
// messages, their bundle identifiers, and where they read what an
// administrator puts on the machine for them.
//
//   auto browser = MacBrowsers::lockedBrowser("chrome");          // chrome
//   MacBrowsers::browserForBundleID("com.microsoft.edgemac");     // edge
//   MacBrowsers::nativeHostFolders(LockedBrowser::chrome);        // Chrome's and Chromium's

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

// A system-wide folder a browser reads native-messaging host manifests from.
struct NativeHostFolder {
  // Whether the folder is kept everywhere or only on systems that have the
  // folder above it (a second library folder that only some systems use).
  enum class Kept : bool { always, whereItsParentIs };

  std::string_view path;
  Kept kept = Kept::always;
};

// Where a browser reads on this Linux machine what an administrator or a person puts there
// for it: its managed-policy folder (Chromium browsers; Firefox's policies are files,
// ForcedPreferences names them), its system-wide native-messaging host folders in the order
// it looks in them, and its per-user ones under the home folder; an empty path is none.
// Debian's Chromium counts as Chrome: it takes the same extension ids and the same manifest
// form. Brave's and Edge's host folders are the ones their Linux packages read.
struct LinuxFolders {
  LockedBrowser browser;
  std::string_view policies;
  std::array<NativeHostFolder, 2> nativeHosts;
  std::array<std::string_view, 2> userNativeHosts;  // under the home folder
};

inline constexpr std::array<LinuxFolders, 4> kLinuxFolders{{
    {LockedBrowser::chrome,
     "/etc/opt/chrome/policies/managed",
     {{{"/etc/opt/chrome/native-messaging-hosts"}, {"/etc/chromium/native-messaging-hosts"}}},
     {".config/google-chrome/NativeMessagingHosts", ".config/chromium/NativeMessagingHosts"}},
    {LockedBrowser::edge,
     "/etc/opt/edge/policies/managed",
     {{{"/etc/opt/edge/native-messaging-hosts"}, {}}},
     {".config/microsoft-edge/NativeMessagingHosts", ""}},
    {LockedBrowser::brave,
     "/etc/brave/policies/managed",
     {{{"/etc/opt/brave/native-messaging-hosts"}, {}}},
     {".config/BraveSoftware/Brave-Browser/NativeMessagingHosts", ""}},
    {LockedBrowser::firefox,
     {},
     {{{"/usr/lib/mozilla/native-messaging-hosts"},
       {"/usr/lib64/mozilla/native-messaging-hosts", NativeHostFolder::Kept::whereItsParentIs}}},
     {".mozilla/native-messaging-hosts", ""}},
}};

const LinuxFolders& linuxFolders(LockedBrowser browser);

// The browser's system-wide native-messaging host folders of that table, and the first of
// them.
std::vector<NativeHostFolder> nativeHostFolders(LockedBrowser browser);
std::string nativeHostFolder(LockedBrowser browser);
// Its per-user folders under a home path without a trailing slash.
std::vector<std::string> userNativeHostFolders(LockedBrowser browser, std::string_view home);

}  // namespace MacBrowsers
