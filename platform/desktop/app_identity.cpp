/*
 * Recognises the dynamic loader by file name, picks the program out of its command line, and thins
 * a list of processes down to applications. The two loader functions only look at text and open no
 * file, so their answer is no more than what the arguments claim. The thinning first identifies
 * each process, then compares it with its direct parent.
 */
#include "platform/desktop/app_identity.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace platform::desktop {

bool isProgramLoader(const std::filesystem::path& executable) {
  const std::string name = executable.filename().string();
  return name == "ld.so" || name.rfind("ld-linux", 0) == 0 ||
         (name.rfind("ld-", 0) == 0 && name.find(".so") != std::string::npos);
}

std::optional<std::filesystem::path> programOfLoader(const std::filesystem::path& executable,
                                                     const std::vector<std::string>& arguments) {
  if (!isProgramLoader(executable)) return std::nullopt;
  // The loader's options that take the next argument as their value.
  constexpr std::array<std::string_view, 7> kWithValue{"--library-path",
                                                       "--glibc-hwcaps-prepend",
                                                       "--glibc-hwcaps-mask",
                                                       "--inhibit-rpath",
                                                       "--audit",
                                                       "--preload",
                                                       "--argv0"};
  // Starts after the loader's own name. With {"ld.so", "--preload", "x.so", "/bin/app"},
  // "--preload" at 1 also skips its value at 2, so 3 is returned.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument.rfind("--", 0) != 0) {
      if (argument.empty()) return std::nullopt;
      return std::filesystem::path(arguments[i]);
    }
    if (std::find(kWithValue.begin(), kWithValue.end(), argument) != kWithValue.end()) ++i;
  }
  return std::nullopt;
}

std::vector<RunningApplication> applicationsAmong(const std::vector<RunningApp>& processes,
                                                  AppIdentities& identities) {
  std::map<pid_t, std::optional<AppIdentity>> identified;
  // All processes are identified before any is compared, because a parent may come later in the
  // list than its child.
  for (const auto& process : processes) identified[process.pid] = identities.identify(process);
  std::vector<RunningApplication> applications;
  for (const auto& process : processes) {
    const auto& identity = identified[process.pid];
    if (!identity) continue;
    // Only the direct parent counts. A grandchild is still left out when the process between them
    // has the same identifier, but is listed again when that process has another one or none.
    const auto parent = identified.find(process.parent);
    if (parent != identified.end() && parent->second &&
        parent->second->identifier == identity->identifier) {
      continue;
    }
    applications.push_back(RunningApplication{process, *identity});
  }
  return applications;
}

}  // namespace platform::desktop
