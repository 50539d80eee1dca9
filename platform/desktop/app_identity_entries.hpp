#pragma once

// The desktop entries of the applications installed for the user, and the rules that find the
// entry of a running process. The rules are pure: the catalogue is read elsewhere
// (app_identity_gio.hpp), the process's clues are read by the caller.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/app_identity.hpp"
#include "platform/desktop/apps_windows.hpp"
#include "platform/settings/app_id_settings.hpp"

namespace platform::desktop {

// One installed application's desktop entry.
struct DesktopEntry {
  // Its desktop file id ("firefox-esr.desktop"; "kde-foo.desktop" for "kde/foo.desktop").
  std::string id;
  // Where it was read.
  std::filesystem::path file;
  // The program its command line runs, found on the PATH and with links resolved.
  std::filesystem::path program;
  // The other words of its command line, in order, without its field codes (%u, %F ...).
  std::vector<std::string> arguments;
  // Its StartupWMClass, the WM_CLASS its windows are said to take.
  std::optional<std::string> startupWMClass;

  bool operator==(const DesktopEntry&) const = default;
};

using DesktopEntryList = std::vector<DesktopEntry>;

// The desktop entries in force. Thread-safe.
class DesktopEntries {
 public:
  virtual ~DesktopEntries() = default;
  // One entry per id, in id order: an id is taken from the first data folder that has it, and
  // an entry that is hidden or not an application hides that id altogether. A snapshot that
  // stays valid while held.
  virtual std::shared_ptr<const DesktopEntryList> entries() = 0;
};

// The entry of an id; nothing when there is none.
const DesktopEntry* entryWithId(const DesktopEntryList& entries, std::string_view id);

// The entry a window class points to, tried in this order: an entry whose StartupWMClass is the
// class name, then one whose StartupWMClass is the instance name, then the entry whose id is
// the class name, then the instance name (as they are, then in lower case) followed by
// ".desktop".
const DesktopEntry* entryForWindowClass(const DesktopEntryList& entries, const WindowClass& window);

// The entry whose program is this executable (links resolved); of several, one that adds no
// words of its own to the command line comes first (the application rather than one of its
// pages), then the first by id.
const DesktopEntry* entryForProgram(const DesktopEntryList& entries,
                                    const std::filesystem::path& executable);

// What is known of a process that may point to its entry.
struct IdentityClues {
  // The entry ids its application unit may stand for, most likely first.
  std::vector<std::string> unitIds;
  // Its executable, links resolved; empty when unknown.
  std::filesystem::path executable;
  // Its windows' class, asked only when the unit names no entry (it costs a round trip to
  // the window system).
  std::function<std::optional<WindowClass>()> windowClass;
};

struct EntryChoice {
  const DesktopEntry* entry = nullptr;
  AppIdentity::Established established = AppIdentity::Established::executable;
};

// The entry of a process: the one its application unit names, then the one its window class
// points to, then the one whose program it runs. A process whose executable is the program of
// another entry than its unit names was started from inside that unit (a program run from a
// terminal keeps the terminal's unit): its executable's entry names it. Nothing when none fits.
std::optional<EntryChoice> chooseEntry(const DesktopEntryList& entries, const IdentityClues& clues);

// The identifier of an entry: the one the settings give its id, else its id less ".desktop".
std::string identifierOf(const DesktopEntry& entry, const settings::AppIdSettings& settings);

// The entry ids an identifier may be found under, in the order to try them: the settings' ids
// for it, else the identifier followed by ".desktop".
std::vector<std::string> desktopIdsFor(std::string_view identifier,
                                       const settings::AppIdSettings& settings);

}  // namespace platform::desktop
