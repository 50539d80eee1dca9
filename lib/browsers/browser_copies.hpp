#pragma once

// Which copies of the extension a browser's profiles hold, read from the
// browser's own files in the user's home; the browser is never asked.
//
//   auto copies = BrowserCopies::read(LockedBrowser::chrome, paths.userHome(), clock.now());
//   if (!copies) { /* the profiles could not be read at all */ }
//
// Profile files are the user's to write, so each is read with the safe
// reader under a size cap and never through a final symbolic link; a file
// that does not read adds nothing.

#include <filesystem>
#include <optional>
#include <vector>

#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/marvane_copy.hpp"
#include "lib/browsers/marvane_extension.hpp"
#include "platform/core/date.hpp"

namespace MacBrowsers::BrowserCopies {

// An extension folder or add-on file this recent (seconds) counts as just
// added, before the browser has listed it in its settings.
inline constexpr double justAddedWindow = 600;
// How far in the future a just-added date may lie (clock skew).
inline constexpr double justAddedFuture = 60;

// The browser's data folder under the home folder, where macOS keeps it:
// "Library/Application Support/Google/Chrome" for Chrome.
std::filesystem::path dataFolder(LockedBrowser browser, const std::filesystem::path& home);

// Every data folder looked at, in order: the macOS one, then where the
// browser keeps its profiles on Linux ("~/.config/google-chrome",
// "~/.mozilla/firefox" ...).
std::vector<std::filesystem::path> dataFolders(LockedBrowser browser,
                                               const std::filesystem::path& home);

// Whether the item's later known date lies within the last
// justAddedWindow seconds, or up to justAddedFuture seconds ahead.
bool isJustAdded(const std::filesystem::path& path, platform::Date now);

// The copies in the first of the data folders that can be read; none when
// none can (no folder, or no profile in it). `now` serves the just-added
// rule only.
std::optional<std::vector<MarvaneCopy>> read(LockedBrowser browser,
                                             const std::filesystem::path& home, platform::Date now,
                                             const MarvaneExtension& ids = {});

// The same for one data folder.
std::optional<std::vector<MarvaneCopy>> readFolder(LockedBrowser browser,
                                                   const std::filesystem::path& folder,
                                                   platform::Date now,
                                                   const MarvaneExtension& ids = {});

// True when some copy is enabled and every enabled copy is too old to connect.
bool onlyOlderCopies(const std::optional<std::vector<MarvaneCopy>>& copies);
// The same for the copies read now; unreadable profiles count as no copies.
bool onlyOlderCopies(LockedBrowser browser, const std::filesystem::path& home, platform::Date now,
                     const MarvaneExtension& ids = {});

}  // namespace MacBrowsers::BrowserCopies
