/*
 * Uses a file's modification date as a short-lived signal: touch rewrites and dates the file,
 * isFresh compares that date with now. Both take the time from the Clock passed in.
 */
#include "lib/health/updating_marker.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"

namespace MacHealth::UpdatingMarker {

std::filesystem::path file(const platform::Paths& paths) {
  return paths.guardianFolder() / fileName;
}

void touch(const platform::Paths& paths, const platform::Clock& clock) {
  const auto marker = file(paths);
  try {
    platform::fs::writeFileAtomically(marker, {}, {.mode = 0644, .owner = 0, .group = 0});
    // The date is set after the write, because writing gives the file the system's own time and
    // would undo an earlier stamp.
    const double now = clock.now().secondsSince1970();
    // floor keeps the nanoseconds from going negative before 1970: -0.25 becomes -1 s and
    // 750000000 ns.
    const timespec stamp{static_cast<time_t>(std::floor(now)),
                         static_cast<long>((now - std::floor(now)) * 1e9)};
    const timespec times[2] = {stamp, stamp};
    ::utimensat(AT_FDCWD, marker.c_str(), times, AT_SYMLINK_NOFOLLOW);
  } catch (const platform::fs::FsError&) {
    // The previous marker stays as it was.
  }
}

bool isFresh(const platform::Paths& paths, const platform::Clock& clock, double seconds) {
  // A failed read and a missing file both end as not fresh.
  const auto status = platform::fs::statNoFollow(file(paths)).valueOr(std::nullopt);
  if (!status || status->type != platform::fs::FileType::regular || status->owner != 0) {
    return false;
  }
  return std::fabs(clock.now().since(status->modified)) < seconds;
}

}  // namespace MacHealth::UpdatingMarker
