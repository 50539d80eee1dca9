#pragma once

// Reading the extension's copies out of the bytes of a browser's own
// profile files: Chromium's "Preferences" and "Secure Preferences", and
// Firefox's "profiles.ini" and "extensions.json". Pure functions of bytes,
// so anything a user's home holds gives an answer, never a crash; the file
// walking lives in browser_copies.hpp.
//
//   std::set<std::string> seen;
//   auto copies = ProfileFiles::chromiumCopies("Default", {secure, prefs}, ids, seen);

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/browsers/marvane_copy.hpp"
#include "lib/browsers/marvane_extension.hpp"
#include "platform/core/bytes.hpp"

namespace MacBrowsers::ProfileFiles {

// The extension ids a Chromium profile may hold, with the source each gives:
// Chrome's, the development id, and Edge's when configured.
std::vector<std::pair<std::string, MarvaneCopy::Source>> chromiumIdentities(
    const MarvaneExtension& ids);

// The copies listed under "extensions"."settings" of the profile's files,
// read in the order given ("Secure Preferences" first): the first file that
// gives an identity a copy wins. Sorted by source word. Adds to `seen` every
// identity that appears as a key there, whatever its value.
std::vector<MarvaneCopy> chromiumCopies(const std::string& profile,
                                        const std::vector<platform::Bytes>& files,
                                        const MarvaneExtension& ids, std::set<std::string>& seen);

// The version a Chromium extension folder path names: its last component up
// to the first "_" ("…/1.4.2_0" gives "1.4.2").
std::optional<std::string> versionFromPath(std::string_view path);

// Whether a name in "Extensions/<id>" looks like a version folder
// ("1.3.0_0").
bool isVersionFolderName(std::string_view name);

// A profile named in "profiles.ini".
struct FirefoxProfilePath {
  std::string path{};
  bool isRelative = true;  // relative to the browser's data folder
  bool operator==(const FirefoxProfilePath&) const = default;
};

// The profile paths of "profiles.ini", in file order, each once. None when
// the text is not UTF-8. Sections marked "IsRelative=0" are kept, marked
// absolute: the browser uses them as well.
std::optional<std::vector<FirefoxProfilePath>> firefoxProfilePaths(platform::ByteView ini);

// The extension's entry in a profile's "extensions.json", if any.
std::optional<MarvaneCopy> firefoxCopy(const std::string& profile,
                                       platform::ByteView extensionsJSON,
                                       const MarvaneExtension& ids);

}  // namespace MacBrowsers::ProfileFiles
