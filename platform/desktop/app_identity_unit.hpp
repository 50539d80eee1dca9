#pragma once

// The desktop entry a process's systemd application unit names. Desktops start each
// application in a unit of its own under the user's manager, named
//
//   app[-<launcher>]-<ApplicationID>-<RANDOM>.scope
//   app[-<launcher>]-<ApplicationID>[@<RANDOM>].service
//
// where the application id is the desktop entry's id less ".desktop", with each "-" in it
// written "\x2d" as unit names escape it ("app-gnome-org.gnome.Terminal-4711.scope",
// "app-firefox\x2desr@2b3f.service"). The process's /proc/PID/cgroup shows the unit. Not every
// launcher escapes its "-", so a name is read both with and without a launcher part, and the
// catalogue of entries decides which is meant. Pure.

#include <string>
#include <string_view>
#include <vector>

namespace platform::desktop {

// The entry ids ("org.gnome.Terminal.desktop") a unit name may stand for, most likely first:
// the id after the launcher part, then the whole name's id. Empty for a name of another form.
std::vector<std::string> entryIdsOfUnit(std::string_view unit);

// The same for the deepest application unit of a /proc/PID/cgroup text: its unified hierarchy
// ("0::/user.slice/...") or, on a machine without one, its "name=systemd" hierarchy.
std::vector<std::string> entryIdsOfCgroup(std::string_view cgroup);

}  // namespace platform::desktop
