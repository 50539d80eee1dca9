#pragma once

// When a file or folder was created and last changed, read without
// following a final symbolic link. The creation date comes from statx and
// is absent where the file system does not keep one.

#include <filesystem>
#include <optional>

#include "platform/core/date.hpp"

namespace MacBrowsers {

struct ItemDates {
  std::optional<platform::Date> modified{};
  std::optional<platform::Date> created{};

  // The later of the dates that are known; none when neither is.
  std::optional<platform::Date> latest() const;
};

// None when the item cannot be looked at (missing, no access).
std::optional<ItemDates> itemDates(const std::filesystem::path& path);

}  // namespace MacBrowsers
