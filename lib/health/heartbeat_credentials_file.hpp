#pragma once

// Keeps heartbeat credentials between runs: one file of mode 0600 in a folder
// of mode 0700, both owned by the running user, written whole and atomically.
// The folder is the store's own; an existing one of ours is tightened to 0700.
// The bytes of the file never outlive a call unwiped on our side.

#include <filesystem>
#include <optional>
#include <string_view>

#include "lib/health/heartbeat_credentials.hpp"

namespace MacHealth {

class HeartbeatCredentialsFile {
 public:
  static constexpr std::string_view fileName = "heartbeat-credentials.json";
  // A credentials file is small; anything larger is refused unread.
  static constexpr std::size_t maxSize = 64 * 1024;

  explicit HeartbeatCredentialsFile(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path path() const { return folder_ / fileName; }

  // Replaces the file with these credentials. Throws platform::fs::FsError
  // when the folder or file cannot be made safely (the folder belongs to
  // someone else or is a link), and platform::json::EncodeError when the
  // credentials have no JSON form; the old file then stays whole.
  void save(const HeartbeatCredentials& credentials) const;

  // The saved credentials; nothing when there is no file or its contents are
  // not credentials. Throws platform::fs::FsError when the file is refused:
  // a link, not ours, readable or writable by others, or too large.
  std::optional<HeartbeatCredentials> load() const;

  // Removes the file; false when there was none.
  bool remove() const;

 private:
  void prepareFolder() const;

  std::filesystem::path folder_;
};

}  // namespace MacHealth
