#include "platform/desktop/launcher_spawn.hpp"

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/tools/detached_start.hpp"

// Older C library headers lack the number of this newer system call.
#ifndef SYS_pidfd_open
#define SYS_pidfd_open 434
#endif

namespace platform::desktop {

SpawnLauncher::SpawnLauncher(DesktopEntries& entries, PidfdExitWatcher& exits,
                             settings::AppIdSettings settings)
    : entries_(entries), exits_(exits), settings_(std::move(settings)) {}

std::optional<AppLocation> SpawnLauncher::locate(std::string_view identifier) {
  const auto catalogue = entries_.entries();
  for (const auto& id : desktopIdsFor(identifier, settings_)) {
    const auto* entry = entryWithId(*catalogue, id);
    if (entry && !entry->program.empty()) {
      return AppLocation{
          .path = entry->file, .program = entry->program, .arguments = entry->arguments};
    }
  }
  return std::nullopt;
}

LaunchOutcome SpawnLauncher::launch(const AppLocation& app,
                                    const std::vector<std::string>& arguments) {
  tools::ToolCall call{app.program.string(), app.arguments};
  call.arguments.insert(call.arguments.end(), arguments.begin(), arguments.end());
  const auto started = tools::startDetached(call);
  if (!started) return LaunchFailure{LaunchFailure::Kind::notStarted, started.error().error};
  const pid_t pid = *started;
  // Our own child cannot be reaped by anyone else, so until we reap it its pid names it.
  exits_.watch(fs::OwnedFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))),
               [pid] { ::waitpid(pid, nullptr, WNOHANG); });
  return Launched{pid};
}

}  // namespace platform::desktop
