/*
 * An in-memory index of file names, sizes and times of use stands for the cache folder, and is
 * filled once by a scan that lookups, stores, removals and staging trigger first. Index changes
 * happen under `mutex_`, while files are mostly touched after it is released. Evictions therefore
 * run in two steps: `trim` picks names under the lock, then `deleteFiles` removes them.
 */
#include "agent/media/disk_cache.hpp"

#include <algorithm>

#include "agent/media/media_keys.hpp"
#include "agent/media/media_uuid.hpp"

namespace MarvaneMedia {

namespace fs = std::filesystem;

std::filesystem::path defaultMediaFolder(const platform::Paths& paths,
                                         std::string_view bundleIdentifier) {
  const std::string identifier =
      bundleIdentifier.empty() ? "in.corvella.marvane" : std::string(bundleIdentifier);
  return paths.userHome() / "Library" / "Caches" / identifier / "MarvaneMedia";
}

MediaDisk::MediaDisk(fs::path folder, std::int64_t limit)
    : folder_(std::move(folder)), limit_(limit) {}

// Takes `loading_` before `mutex_`, and never holds `mutex_` while listing the folder. A thread
// that waited on `loading_` checks `loaded` again, since the scan may have finished meanwhile.
void MediaDisk::loadIfNeeded() {
  {
    const std::lock_guard lock(mutex_);
    if (state_.loaded) return;
  }
  const std::lock_guard scanning(loading_);
  {
    const std::lock_guard lock(mutex_);
    if (state_.loaded) return;
  }
  std::error_code ignored;
  // Clears what earlier runs left half downloaded. It must come before the first staging address
  // is handed out, which `stagingFile` ensures by loading first.
  fs::remove_all(folder_ / ".staging", ignored);
  State scanned;
  std::error_code listing;
  for (fs::directory_iterator it(folder_, listing), end; !listing && it != end;
       it.increment(listing)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with('.')) continue;
    std::error_code error;
    // The link itself is examined, not its target, so symbolic links stay out of the index.
    const fs::file_status status = it->symlink_status(error);
    if (error || !fs::is_regular_file(status)) continue;
    const auto size = it->file_size(error);
    if (error) continue;
    // A file whose date cannot be read counts as the oldest and is evicted first.
    Entry entry{static_cast<std::int64_t>(size), Time::min()};
    const auto modified = it->last_write_time(error);
    if (!error) entry.used = modified;
    scanned.entries.emplace(name, entry);
    scanned.total += entry.bytes;
  }
  std::vector<std::string> evicted;
  {
    const std::lock_guard lock(mutex_);
    // `clear` takes only `mutex_`, so it can finish during the scan; the stale listing is then
    // dropped.
    if (!state_.loaded) {
      state_.entries = std::move(scanned.entries);
      state_.total = scanned.total;
      state_.loaded = true;
      evicted = trim(state_, limit_, nullptr);
    }
  }
  deleteFiles(evicted);
}

// The caller holds `mutex_`. Entries leave the index oldest first until the total fits: with a
// limit of 100 and sizes 60, 50 and 30 from oldest to newest, dropping the 60 brings 140 to 80 and
// the rest stay.
std::vector<std::string> MediaDisk::trim(State& state, std::int64_t limit,
                                         const std::string* keeping) {
  std::vector<std::string> evicted;
  if (state.total <= limit) return evicted;
  std::vector<std::pair<Time, std::string>> order;
  order.reserve(state.entries.size());
  for (const auto& [name, entry] : state.entries) order.emplace_back(entry.used, name);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, name] : order) {
    if (state.total <= limit) break;
    // The file just stored is spared even when it alone passes the limit, so the total can remain
    // above it.
    if (keeping != nullptr && name == *keeping) continue;
    const auto it = state.entries.find(name);
    state.total -= it->second.bytes;
    state.entries.erase(it);
    evicted.push_back(name);
  }
  return evicted;
}

void MediaDisk::deleteFiles(const std::vector<std::string>& names) const {
  for (const auto& name : names) {
    std::error_code ignored;
    fs::remove(folder_ / name, ignored);
  }
}

std::optional<fs::path> MediaDisk::file(std::string_view key) {
  loadIfNeeded();
  const std::string name = MediaKey::file(key);
  const Time now = Time::clock::now();
  {
    const std::lock_guard lock(mutex_);
    const auto it = state_.entries.find(name);
    if (it == state_.entries.end()) return std::nullopt;
    it->second.used = now;
  }
  const fs::path path = folder_ / name;
  std::error_code error;
  if (fs::is_regular_file(fs::symlink_status(path, error))) {
    fs::last_write_time(path, now, error);  // the order of use for the next process
    return path;
  }
  const std::lock_guard lock(mutex_);
  // The file vanished. The entry is looked up again because the lock was released in between and
  // another thread may have removed it.
  const auto it = state_.entries.find(name);
  if (it != state_.entries.end()) {
    state_.total -= it->second.bytes;
    state_.entries.erase(it);
  }
  return std::nullopt;
}

fs::path MediaDisk::store(const fs::path& staged, std::string_view key) {
  loadIfNeeded();
  fs::create_directories(folder_);
  const std::string name = MediaKey::file(key);
  const fs::path destination = folder_ / name;
  std::error_code ignored;
  fs::remove(destination, ignored);
  fs::rename(staged, destination);
  std::error_code error;
  const auto size = fs::file_size(destination, error);
  // A size that cannot be read is indexed as 0, so the file is still found.
  const std::int64_t bytes = error ? 0 : static_cast<std::int64_t>(size);
  std::vector<std::string> evicted;
  {
    const std::lock_guard lock(mutex_);
    const auto old = state_.entries.find(name);
    // A replaced file must not count twice: a total of 100 with an old size of 30 and a new one of
    // 50 becomes 120.
    if (old != state_.entries.end()) state_.total -= old->second.bytes;
    state_.entries.insert_or_assign(name, Entry{bytes, Time::clock::now()});
    state_.total += bytes;
    evicted = trim(state_, limit_, &name);
  }
  deleteFiles(evicted);
  return destination;
}

void MediaDisk::remove(std::string_view key) {
  loadIfNeeded();
  const std::string name = MediaKey::file(key);
  {
    const std::lock_guard lock(mutex_);
    const auto it = state_.entries.find(name);
    if (it != state_.entries.end()) {
      state_.total -= it->second.bytes;
      state_.entries.erase(it);
    }
  }
  // Runs for unindexed keys too, so a stray file under that name also goes.
  deleteFiles({name});
}

void MediaDisk::clear() {
  {
    const std::lock_guard lock(mutex_);
    // Marked loaded, since the empty index already describes the folder about to be deleted.
    state_ = State{.entries = {}, .total = 0, .loaded = true};
  }
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

fs::path MediaDisk::stagingFile() {
  loadIfNeeded();
  std::error_code ignored;
  fs::create_directories(folder_ / ".staging", ignored);
  return folder_ / ".staging" / newUuidText();
}

std::int64_t MediaDisk::totalBytes() {
  loadIfNeeded();
  const std::lock_guard lock(mutex_);
  return state_.total;
}

}  // namespace MarvaneMedia
