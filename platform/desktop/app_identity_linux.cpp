/*
 * Works out which application a running process is from /proc, its executable file, bundle seals
 * and desktop entries. identify pins the process, then asks loaded, sealed, fromEntries and copied
 * in that order, stops at the first answer, and discards it if the process has ended meanwhile.
 * Files are judged through open descriptors where possible, so that a path changing hands does not
 * change the answer. The established value carries how much the result proves: loaded lowers what
 * the others found, while fromEntries raises it when root alone controls both files.
 */
#include "platform/desktop/app_identity_linux.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/desktop/app_identity_unit.hpp"
#include "platform/desktop/apps_proc.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/xpc/process_pin.hpp"

namespace platform::desktop {
namespace {

// Group or others may write.
constexpr mode_t kWritableByOthers = 0022;
constexpr std::size_t kMaxMaps = 8 * 1024 * 1024;

}  // namespace

// Compares device and inode rather than the path, which may by now lead to another file. A line
// "7f00-7f10 r-xp 0000 08:01 1234 /usr/bin/app" gives major 8, minor 1 and inode 1234.
bool mapsFile(std::string_view maps, dev_t device, ino_t inode) {
  // "start-end perms offset major:minor inode path", the numbers of the device in hex.
  std::size_t at = 0;
  while (at < maps.size()) {
    // A last line without a newline makes find return npos, which is cut to the size; at then
    // passes the end and the loop stops.
    const auto end = std::min(maps.find('\n', at), maps.size());
    const std::string line(maps.substr(at, end - at));
    at = end + 1;
    unsigned major = 0, minor = 0;
    unsigned long long node = 0;
    // Starred fields are read but not counted, so a full match is 3. Anonymous mappings have inode
    // 0 and must never match.
    if (std::sscanf(line.c_str(), "%*s %*s %*s %x:%x %llu", &major, &minor, &node) == 3 &&
        node != 0 && node == inode && major == ::major(device) && minor == ::minor(device))
      return true;
  }
  return false;
}

bool onlyRootCanChange(const std::filesystem::path& path) {
  std::error_code error;
  // Links are resolved first, so that the folders checked are those that really hold the file.
  auto at = std::filesystem::canonical(path, error);
  if (error) return false;
  for (;;) {
    // Each folder up to the root is checked as well as the file, since whoever can write to a
    // folder can replace what lies in it. A path that cannot be examined counts as changeable.
    const auto status = fs::statNoFollow(at);
    if (!status || !*status || (*status)->owner != 0 ||
        ((*status)->mode & kWritableByOthers) != 0) {
      return false;
    }
    // Tested after the root itself has been checked; the parent of "/" is "/", so without this the
    // loop would not end.
    if (at == at.root_path()) return true;
    at = at.parent_path();
  }
}

LinuxAppIdentities::LinuxAppIdentities(codesign::CodeIdentityReader& seals, DesktopEntries& entries,
                                       AppWindows& windows, settings::AppIdSettings settings)
    : seals_(seals), entries_(entries), windows_(windows), settings_(std::move(settings)) {}

std::optional<AppIdentity> LinuxAppIdentities::identify(const RunningApp& app) {
  const auto pin = xpc::pinProcess(app.pid, xpc::PinDepth::identity);
  // Process ids are reused: another start time means the id now belongs to a different process
  // than the one app describes.
  if (!pin || pin->startTime != app.startTicks) return std::nullopt;
  // Asked first because for a program started through the loader, the exe link leads to the loader
  // and not to the program.
  std::optional<AppIdentity> identity = loaded(app);
  fs::OwnedFd executable;
  if (!identity && !app.executable.empty()) {
    // The file the process runs, even if another has taken its path since.
    const std::string link = "/proc/" + std::to_string(app.pid) + "/exe";
    executable = fs::OwnedFd(::open(link.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    std::error_code error;
    // For a deleted file the link's text ends in " (deleted)", so the path is only a name here;
    // the descriptor is still the file itself.
    const auto path = std::filesystem::read_symlink(link, error);
    if (executable.valid() && !error) identity = sealed(executable, path);
  }
  if (!identity) identity = fromEntries(app);
  // Reached only when neither a seal nor an entry named the process.
  if (!identity && executable.valid()) identity = copied(executable);
  // Everything above was read of the pinned process only if it still runs now.
  if (!xpc::isRunning(pin->pidfd.get())) return std::nullopt;
  return identity;
}

std::optional<AppIdentity> LinuxAppIdentities::sealed(const fs::OwnedFd& program,
                                                      const std::filesystem::path& path) {
  // Only a program inside a bundle can be sealed.
  const auto bundle = codesign::enclosingBundle(path);
  if (!bundle) return std::nullopt;
  struct stat status {};
  // Owner and mode are read from the same descriptor as the seal, so both speak of one file.
  if (::fstat(program.get(), &status) != 0) return std::nullopt;
  const auto check = seals_.identify(program.get(), path);
  const auto* code = std::get_if<codesign::CodeIdentity>(&check);
  // Without a valid seal there is no answer rather than an error, which lets the callers go on to
  // the desktop entries.
  if (!code) return std::nullopt;
  // A program anyone but root could rewrite proves nothing about who runs it; it still says
  // which app it is a copy of.
  const bool rootsAlone = status.st_uid == 0 && (status.st_mode & kWritableByOthers) == 0;
  return AppIdentity{.identifier = code->identifier,
                     .established = rootsAlone ? AppIdentity::Established::seal
                                               : AppIdentity::Established::sealedCopy,
                     .team = code->team,
                     .location = *bundle};
}

std::optional<AppIdentity> LinuxAppIdentities::loaded(const RunningApp& app) {
  const std::string proc = "/proc/" + std::to_string(app.pid);
  if (!isProgramLoader(app.executable)) return std::nullopt;
  const auto commandLine = readProcText(proc + "/cmdline");
  if (!commandLine) return std::nullopt;
  std::vector<std::string> arguments;
  // The kernel separates arguments with NUL bytes: "ld.so\0/bin/app\0" gives two. Empty arguments
  // are kept, so the positions programOfLoader counts on stay right.
  for (std::size_t at = 0; at < commandLine->size();) {
    const auto end = commandLine->find('\0', at);
    arguments.push_back(commandLine->substr(at, end == std::string::npos ? end : end - at));
    at = end == std::string::npos ? commandLine->size() : end + 1;
  }
  auto program = programOfLoader(app.executable, arguments);
  if (!program) return std::nullopt;
  // The command line is the process's to rewrite: the program counts only if that very file
  // is mapped into it.
  if (program->is_relative()) program = std::filesystem::path(proc + "/cwd") / *program;
  // The path comes from the process, so it may name a FIFO or a terminal: O_NONBLOCK keeps the
  // open from waiting, and O_NOCTTY from taking a controlling terminal.
  const fs::OwnedFd file(::open(program->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat status {};
  // A large program maps hundreds of files.
  const auto maps = fs::readFile(proc + "/maps", {.maxSize = kMaxMaps});
  if (!file.valid() || ::fstat(file.get(), &status) != 0 || !maps ||
      !mapsFile(toString(*maps), status.st_dev, status.st_ino))
    return std::nullopt;
  std::error_code error;
  // Entries hold their program with links resolved, so this path must be resolved too before
  // fromEntries compares them.
  const auto path = std::filesystem::canonical(*program, error);
  if (error) return std::nullopt;
  auto identity = sealed(file, path);
  if (!identity) {
    // Only the executable is replaced; the pid stays, so the unit and window clues are still those
    // of the real process.
    RunningApp run = app;
    run.executable = path;
    identity = fromEntries(run);
  }
  if (!identity) return std::nullopt;
  // Nothing found through the loader may count as verified(): a seal becomes sealedCopy, and
  // systemEntry becomes executable below. The other values are unverified already and stay.
  if (identity->established == AppIdentity::Established::seal)
    identity->established = AppIdentity::Established::sealedCopy;
  if (identity->established == AppIdentity::Established::systemEntry)
    identity->established = AppIdentity::Established::executable;
  return identity;
}

std::optional<AppIdentity> LinuxAppIdentities::copied(const fs::OwnedFd& program) {
  const auto catalogue = entries_.entries();
  // Whatever entry matches, the result is labelled executable, so verified() is false; its
  // location is the entry's file, not the place of the copy.
  const DesktopEntry* entry = contents_.copyOf(program.get(), catalogue);
  if (!entry) return std::nullopt;
  // Where a copy lies and who made it prove nothing: its content names the app, for a rest.
  return AppIdentity{.identifier = identifierOf(*entry, settings_),
                     .established = AppIdentity::Established::executable,
                     .desktopId = entry->id,
                     .location = entry->file};
}

std::optional<AppIdentity> LinuxAppIdentities::fromEntries(const RunningApp& app) {
  // Held until the result is built, because the chosen entry points into this list and another
  // thread may cause a new one to be read.
  const auto catalogue = entries_.entries();
  IdentityClues clues;
  // An unreadable cgroup just leaves no unit ids, and the choice rests on the window class and the
  // program.
  if (const auto cgroup = readProcText("/proc/" + std::to_string(app.pid) + "/cgroup")) {
    clues.unitIds = entryIdsOfCgroup(*cgroup);
  }
  clues.executable = app.executable;
  clues.windowClass = [this, pid = app.pid] { return windows_.windowClass(pid); };
  const auto choice = chooseEntry(*catalogue, clues);
  if (!choice) return std::nullopt;
  const DesktopEntry& entry = *choice->entry;
  auto established = choice->established;
  // Applies however the entry was found, even by its unit or window class. Both files must pass:
  // whoever could edit the entry could point it at any program.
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
