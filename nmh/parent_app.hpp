#pragma once

// Which application started the host: the bundle identifier of the
// outermost ".app" bundle around the parent process's executable. A browser
// starts hosts from helper processes kept deep inside its own bundle, so the
// outermost bundle is the browser itself.
//
//   auto caller = HostCaller::identify(arguments, ParentApp::bundleID(::getppid()));

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace nmh::ParentApp {

// The executable a process runs, as the kernel names it; none when it
// cannot be read (a process of another user, one that is gone).
std::optional<std::filesystem::path> executable(pid_t pid);

// The identifier ("CFBundleIdentifier" of "Contents/Info.plist") of the
// outermost ".app" bundle on the executable's path; none without such a
// bundle, or when its Info.plist cannot be read or names none.
std::optional<std::string> bundleIDAround(const std::filesystem::path& executable);

// Both together, for a process.
std::optional<std::string> bundleID(pid_t pid);

}  // namespace nmh::ParentApp
