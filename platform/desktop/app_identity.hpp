#pragma once

// Which application a running process is: the Linux form of a bundle identifier, with how it
// was established. Programs of the system's own sealed bundles keep the identifier their seal
// proves (platform/codesign); any other application is named by its desktop entry, found
// through its systemd application unit, its windows' WM_CLASS or its executable.
//
//   auto identity = identities.identify(app);
//   if (identity && identity->identifier == "org.mozilla.firefox") ...   // any source will do
//   if (identity && identity->verified() && isExempt(identity->identifier)) ...
//
// Only a verified identity may exempt an application or make it one of the system's own: a
// unit name, a window class and a user's desktop entry are what a program, or whoever started
// it, says of itself.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/raw_values.hpp"
#include "platform/desktop/apps.hpp"

namespace platform::desktop {

struct AppIdentity {
  // How the identifier was established, most trusted first.
  enum class Established {
    // The identifier and team of a sealed bundle whose seal verified against the pinned team
    // keys, running a root-owned executable no one else may write.
    seal,
    // A desktop entry whose program is the process's executable, both files placed and kept
    // by root alone (root-owned, along with every folder above them, and writable by no one
    // else): only the system's administrator can have made that pairing.
    systemEntry,
    // The desktop entry named by the process's systemd application unit: whoever started it
    // chose the name.
    appScope,
    // The desktop entry matching its windows' WM_CLASS: the program chose the class.
    windowClass,
    // A desktop entry whose program is the process's executable, where something on the way
    // is not root's alone.
    executable,
    // The identifier of a sealed bundle whose seal verifies, run where it proves nothing of
    // who runs it: a copy someone other than root may change, or the program handed to the
    // dynamic loader (which may load other code with it). Enough to rest the app, never to
    // exempt it.
    sealedCopy,
  };

  // The bundle identifier the system's rules compare: the seal's identifier; for a desktop
  // entry its id less ".desktop", or the identifier the settings give it
  // (platform/settings/app_id_settings.hpp).
  std::string identifier;
  Established established = Established::executable;
  // The sealing team, for a seal.
  std::optional<std::string> team = std::nullopt;
  // The desktop entry's id ("firefox-esr.desktop"), for any other source.
  std::optional<std::string> desktopId = std::nullopt;
  // Where the application lies: the sealed bundle's folder or the desktop entry's file.
  std::filesystem::path location = {};

  // Whether only root or a pinned team can have given the process this identifier.
  bool verified() const {
    return established == Established::seal || established == Established::systemEntry;
  }

  bool operator==(const AppIdentity&) const = default;
};

inline constexpr RawValueTable<AppIdentity::Established, 6> kEstablishedWords{{
    {AppIdentity::Established::seal, "seal"},
    {AppIdentity::Established::systemEntry, "system_entry"},
    {AppIdentity::Established::appScope, "app_scope"},
    {AppIdentity::Established::windowClass, "window_class"},
    {AppIdentity::Established::executable, "executable"},
    {AppIdentity::Established::sealedCopy, "sealed_copy"},
}};

// Whether a process's executable is the dynamic loader (ld-linux-x86-64.so.2, ld.so).
bool isProgramLoader(const std::filesystem::path& executable);
// The program a dynamic loader started as a command runs ("ld-linux-x86-64.so.2 [OPTIONS]
// PROGRAM ARGS", the loader's own arguments first): nothing when `executable` is no loader or
// the arguments name no program.
std::optional<std::filesystem::path> programOfLoader(const std::filesystem::path& executable,
                                                     const std::vector<std::string>& arguments);
constexpr const auto& rawValueTable(AppIdentity::Established) { return kEstablishedWords; }

// Finds the identity of running processes. Thread-safe.
class AppIdentities {
 public:
  virtual ~AppIdentities() = default;
  // Nothing for a process that is no application: no seal, no desktop entry.
  virtual std::optional<AppIdentity> identify(const RunningApp& app) = 0;
};

// A running application: a process and who it is.
struct RunningApplication {
  RunningApp process;
  AppIdentity identity;

  bool operator==(const RunningApplication&) const = default;
};

// The applications among processes, in their order: each process with an identity whose
// parent is not among them with the same identifier. An application's helpers (a browser's
// renderers, a terminal's shells) share its identity and are left out, so each instance of an
// application is counted once.
std::vector<RunningApplication> applicationsAmong(const std::vector<RunningApp>& processes,
                                                  AppIdentities& identities);

}  // namespace platform::desktop
