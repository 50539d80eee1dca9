#include "platform/desktop/app_identity_linux.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <system_error>
#include <variant>

#include "platform/desktop/app_identity_unit.hpp"
#include "platform/desktop/apps_proc.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/xpc/process_pin.hpp"

namespace platform::desktop {
namespace {

// Group or others may write.
constexpr mode_t kWritableByOthers = 0022;

}  // namespace

bool onlyRootCanChange(const std::filesystem::path& path) {
  std::error_code error;
  auto at = std::filesystem::canonical(path, error);
  if (error) return false;
  for (;;) {
    const auto status = fs::statNoFollow(at);
    if (!status || !*status || (*status)->owner != 0 ||
        ((*status)->mode & kWritableByOthers) != 0) {
      return false;
    }
    if (at == at.root_path()) return true;
    at = at.parent_path();
  }
}

LinuxAppIdentities::LinuxAppIdentities(codesign::CodeIdentityReader& seals, DesktopEntries& entries,
                                       AppWindows& windows, settings::AppIdSettings settings)
    : seals_(seals), entries_(entries), windows_(windows), settings_(std::move(settings)) {}

std::optional<AppIdentity> LinuxAppIdentities::identify(const RunningApp& app) {
  const auto pin = xpc::pinProcess(app.pid, xpc::PinDepth::identity);
  if (!pin || pin->startTime != app.startTicks) return std::nullopt;
  auto identity = sealed(app);
  if (!identity) identity = fromEntries(app);
  // Everything above was read of the pinned process only if it still runs now.
  if (!xpc::isRunning(pin->pidfd.get())) return std::nullopt;
  return identity;
}

std::optional<AppIdentity> LinuxAppIdentities::sealed(const RunningApp& app) {
  // Only a program inside a bundle can be sealed.
  if (app.executable.empty() || !codesign::enclosingBundle(app.executable)) return std::nullopt;
  // The file the process runs, even if another has taken its path since.
  const std::string link = "/proc/" + std::to_string(app.pid) + "/exe";
  const fs::OwnedFd executable(::open(link.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  std::error_code error;
  const auto path = std::filesystem::read_symlink(link, error);
  if (!executable.valid() || error) return std::nullopt;
  // A program anyone but root could rewrite proves nothing about who runs it.
  struct stat status {};
  if (::fstat(executable.get(), &status) != 0 || status.st_uid != 0 ||
      (status.st_mode & kWritableByOthers) != 0) {
    return std::nullopt;
  }
  const auto check = seals_.identify(executable.get(), path);
  const auto* code = std::get_if<codesign::CodeIdentity>(&check);
  const auto bundle = codesign::enclosingBundle(path);
  if (!code || !bundle) return std::nullopt;
  return AppIdentity{.identifier = code->identifier,
                     .established = AppIdentity::Established::seal,
                     .team = code->team,
                     .location = *bundle};
}

std::optional<AppIdentity> LinuxAppIdentities::fromEntries(const RunningApp& app) {
  const auto catalogue = entries_.entries();
  IdentityClues clues;
  if (const auto cgroup = readProcText("/proc/" + std::to_string(app.pid) + "/cgroup")) {
    clues.unitIds = entryIdsOfCgroup(*cgroup);
  }
  clues.executable = app.executable;
  clues.windowClass = [this, pid = app.pid] { return windows_.windowClass(pid); };
  const auto choice = chooseEntry(*catalogue, clues);
  if (!choice) return std::nullopt;
  const DesktopEntry& entry = *choice->entry;
  auto established = choice->established;
  if (!app.executable.empty() && entry.program == app.executable &&
      onlyRootCanChange(app.executable) && onlyRootCanChange(entry.file)) {
    established = AppIdentity::Established::systemEntry;
  }
  return AppIdentity{.identifier = identifierOf(entry, settings_),
                     .established = established,
                     .desktopId = entry.id,
                     .location = entry.file};
}

}  // namespace platform::desktop
