/*
 * Finds the folder that the user's programs share and builds the paths of its entries. Each entry
 * path goes through url(), which works out the location anew and tries to create the folder, so
 * merely asking for a path can change the disk. The members are set in the constructor and only
 * read afterwards, so no call depends on an earlier one.
 */
#include "lib/ipc/shared_folder.hpp"

#include <utility>

#include "lib/ipc/ipc_names.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"

namespace MacIPC {
namespace {

constexpr mode_t kFolderMode = 0700;

}  // namespace

SharedFolder::SharedFolder(platform::Paths paths, std::optional<std::string> teamID)
    : paths_(std::move(paths)), teamID_(std::move(teamID)) {}

std::filesystem::path SharedFolder::location(const platform::Paths& paths,
                                             const std::optional<std::string>& teamID) {
  if (teamID) {
    // The group's name does not depend on the edition.
    const IPCNames names(*teamID, std::string(IPCNames::kDirectPrefix));
    // A team without a container is no error: control falls through to the same fallback that a
    // missing team gets.
    if (auto container = paths.groupContainer(names.appGroup())) return *container;
  }
  return paths.userApplicationSupport() / kFallbackName;
}

std::filesystem::path SharedFolder::url() const {
  std::filesystem::path folder = location(paths_, teamID_);
  try {
    platform::fs::createFolder(folder, {.mode = kFolderMode});
  } catch (const platform::fs::FsError&) {
    // An existing folder is fine; any other failure shows at the caller's
    // own read or write.
  }
  return folder;
}

// Joining does not check the name: an absolute one would replace the folder and ".." would leave
// it. Pass only the constants of this class or a name that was checked first, as safariStatus
// does.
std::filesystem::path SharedFolder::entry(std::string_view name) const { return url() / name; }

std::filesystem::path SharedFolder::policyMirror() const { return entry(kPolicyMirror); }
std::filesystem::path SharedFolder::beats() const { return entry(kBeats); }
std::filesystem::path SharedFolder::doors() const { return entry(kDoors); }
std::filesystem::path SharedFolder::requests() const { return entry(kRequests); }
std::filesystem::path SharedFolder::usage() const { return entry(kUsage); }
std::filesystem::path SharedFolder::sitesToday() const { return entry(kSitesToday); }
std::filesystem::path SharedFolder::agentPermissions() const { return entry(kAgentPermissions); }
std::filesystem::path SharedFolder::safariWatch() const { return entry(kSafariWatch); }
std::filesystem::path SharedFolder::safariAnswer() const { return entry(kSafariAnswer); }

std::optional<std::filesystem::path> SharedFolder::safariStatus(std::string_view name) const {
  // Checked before entry() runs, so a refused name does not create the folder either.
  if (!platform::isSingleFileName(name)) return std::nullopt;
  return entry(name);
}

}  // namespace MacIPC
