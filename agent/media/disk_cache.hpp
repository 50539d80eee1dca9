#pragma once

// Downloaded files kept between runs, one per key text, within a byte limit, least recently
// used deleted first; downloads land in a staging folder first:
//
//   MediaDisk disk(defaultMediaFolder(paths), 250 << 20);
//   auto staged = disk.stagingFile();        // the downloader writes here
//   auto cached = disk.store(staged, url);   // moved in; old files evicted past the limit
//   disk.file(url);                          // found, and marked used
//
// The index lives in memory and is rebuilt from the folder's listing on first use in each
// process; the order of use survives restarts through the files' modification dates.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paths/paths.hpp"

namespace MarvaneMedia {

// The user's caches folder ("~/Library/Caches"), then the bundle identifier, then
// "MarvaneMedia".
std::filesystem::path defaultMediaFolder(const platform::Paths& paths,
                                         std::string_view bundleIdentifier = "in.corvella.marvane");

class MediaDisk {
 public:
  using Time = std::filesystem::file_time_type;

  MediaDisk(std::filesystem::path folder, std::int64_t limit);
  MediaDisk(const MediaDisk&) = delete;
  MediaDisk& operator=(const MediaDisk&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  std::int64_t limit() const { return limit_; }

  // The cached file of the key, marked used; nothing when it is not indexed or has vanished.
  std::optional<std::filesystem::path> file(std::string_view key);
  // Moves the file into the cache under the key and returns where it now is. Throws
  // std::filesystem::filesystem_error when the folder cannot be made or the move fails; the
  // index is then unchanged.
  std::filesystem::path store(const std::filesystem::path& staged, std::string_view key);
  // Forgets the key and deletes its file; errors are ignored.
  void remove(std::string_view key);
  // Forgets everything and deletes the whole folder; no scan runs later in this process.
  void clear();
  // A fresh address in ".staging"; nothing is created there.
  std::filesystem::path stagingFile();
  std::int64_t totalBytes();

 private:
  struct Entry {
    std::int64_t bytes = 0;
    Time used;
  };
  struct State {
    std::map<std::string, Entry> entries;
    std::int64_t total = 0;
    bool loaded = false;
  };

  void loadIfNeeded();
  static std::vector<std::string> trim(State& state, std::int64_t limit,
                                       const std::string* keeping);
  void deleteFiles(const std::vector<std::string>& names) const;

  const std::filesystem::path folder_;
  const std::int64_t limit_;
  std::mutex mutex_;
  std::mutex loading_;
  State state_;
};

}  // namespace MarvaneMedia
