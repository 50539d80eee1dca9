#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/desktop/app_identity_entries.hpp"

namespace platform::desktop {

// The XDG data folders, most important first: the user's (XDG_DATA_HOME, else
// HOME/.local/share), then the system's (XDG_DATA_DIRS, else /usr/local/share and /usr/share).
// Relative paths are ignored, as the XDG rules ask. Pure: the caller reads the environment.
std::vector<std::filesystem::path> xdgDataFolders(const std::optional<std::string>& dataHome,
                                                  const std::optional<std::string>& dataDirs,
                                                  const std::optional<std::string>& home);

// The same from this process's environment.
std::vector<std::filesystem::path> xdgDataFolders();

// The desktop entries of the "applications" folders of data folders, each file read through
// GIO's desktop-app info (GDesktopAppInfo), which also drops entries that are no applications
// or whose program (or TryExec program) is missing. The catalogue is read again when one of the
// "applications" folders was changed (its modification time), so an application installed or
// removed is seen at the next question; a change inside a subfolder alone is not. File times
// are coarse (a few milliseconds), so a folder changed less than a second before a reading
// may change again unseen with the same time: such a reading is not kept.
class GioDesktopEntries final : public DesktopEntries {
 public:
  // The clock is borrowed: its wall time tells how old a folder's change is.
  explicit GioDesktopEntries(const Clock& clock,
                             std::vector<std::filesystem::path> dataFolders = xdgDataFolders());

  std::shared_ptr<const DesktopEntryList> entries() override;

 private:
  struct Stamp {
    bool present = false;
    std::int64_t modified = 0;  // nanoseconds
    bool operator==(const Stamp&) const = default;
  };
  std::vector<Stamp> stamps() const;

  const Clock& clock_;
  const std::vector<std::filesystem::path> folders_;
  std::mutex mutex_;
  std::vector<Stamp> stamps_;
  // Whether every folder had been left alone for a second when the entries were read.
  bool settled_ = false;
  std::shared_ptr<const DesktopEntryList> entries_;
};

}  // namespace platform::desktop
