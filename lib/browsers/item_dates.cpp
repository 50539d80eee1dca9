#include "lib/browsers/item_dates.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace MacBrowsers {

namespace {

platform::Date dateOf(const struct statx_timestamp& stamp) {
  return platform::Date(static_cast<double>(stamp.tv_sec) + stamp.tv_nsec / 1e9);
}

}  // namespace

std::optional<platform::Date> ItemDates::latest() const {
  if (modified && created) return std::max(*modified, *created);
  return modified ? modified : created;
}

std::optional<ItemDates> itemDates(const std::filesystem::path& path) {
  struct statx info {};
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_MTIME | STATX_BTIME, &info) != 0) {
    return std::nullopt;
  }
  ItemDates dates;
  if (info.stx_mask & STATX_MTIME) dates.modified = dateOf(info.stx_mtime);
  if (info.stx_mask & STATX_BTIME) dates.created = dateOf(info.stx_btime);
  return dates;
}

}  // namespace MacBrowsers
