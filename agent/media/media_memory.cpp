/*
 * Holds decoded images under a key of bucket and address, and evicts the least recently used
 * unpinned ones when their summed cost passes the limit. A second index lists the held buckets of
 * each address, so that a near size can be found without scanning the entries. Entries, index and
 * total change together under one mutex, and the private helpers expect the caller to hold it.
 * Pins are counted apart from the entries, so they can exist before an image is stored and outlast
 * it.
 */
#include "agent/media/media_memory.hpp"

#include <algorithm>
#include <vector>

namespace MarvaneMedia {

namespace {

std::int64_t costOf(const SharedImage& image) { return static_cast<std::int64_t>(image->cost()); }

}  // namespace

std::int64_t MediaMemory::total() const {
  const std::lock_guard lock(mutex_);
  return state_.total;
}

std::size_t MediaMemory::count() const {
  const std::lock_guard lock(mutex_);
  return state_.entries.size();
}

// The clock counts uses rather than time: a larger number means more recent. Each use gets its own
// number, so eviction order has no ties.
void MediaMemory::stamp(State& state, Entry& entry) { entry.used = ++state.clock; }

SharedImage MediaMemory::image(std::string_view url, Bucket bucket) {
  const std::lock_guard lock(mutex_);
  const auto it = state_.entries.find(MediaKey::memory(url, bucket));
  if (it == state_.entries.end()) return nullptr;
  stamp(state_, it->second);
  return it->second.image;
}

MediaMemory::Best MediaMemory::best(std::string_view url, Bucket bucket) {
  const std::lock_guard lock(mutex_);
  const auto held = state_.buckets.find(url);
  if (held == state_.buckets.end() || held->second.empty()) return {};
  const auto take = [&](Bucket chosen, bool sufficient) -> Best {
    const auto it = state_.entries.find(MediaKey::memory(url, chosen));
    if (it == state_.entries.end()) return {};
    stamp(state_, it->second);
    return {it->second.image, sufficient};
  };
  // With 320 and 960 held, asking for 640 yields 960 as sufficient, and asking for 1280 yields 960
  // as insufficient.
  const auto larger = held->second.lower_bound(bucket);
  if (larger != held->second.end()) {
    if (auto found = take(*larger, true); found.image) return found;
  }
  return take(*held->second.rbegin(), false);
}

void MediaMemory::store(SharedImage image, std::string_view url, Bucket bucket) {
  if (!image) return;
  const std::lock_guard lock(mutex_);
  const std::uint64_t used = ++state_.clock;
  const std::string key = MediaKey::memory(url, bucket);
  const auto old = state_.entries.find(key);
  // A replaced image gives back its cost first: at a total of 1200, putting 300 in place of 500
  // leaves 1000.
  if (old != state_.entries.end()) state_.total -= costOf(old->second.image);
  state_.total += costOf(image);
  state_.entries.insert_or_assign(key, Entry{std::move(image), used});
  state_.buckets[std::string(url)].insert(bucket);
  // The new image has the latest stamp and is the last candidate, yet it goes as well if it is
  // unpinned and the total is still over the limit.
  evict(state_, limit_);
}

void MediaMemory::pin(std::string_view url, Bucket bucket) {
  const std::lock_guard lock(mutex_);
  ++state_.pins[MediaKey::memory(url, bucket)];
}

void MediaMemory::unpin(std::string_view url, Bucket bucket) {
  const std::lock_guard lock(mutex_);
  const auto it = state_.pins.find(MediaKey::memory(url, bucket));
  if (it == state_.pins.end()) return;
  // The key must disappear at zero, since evict looks only at whether it is present, not at the
  // count.
  if (--it->second <= 0) state_.pins.erase(it);
  if (state_.total > limit_) evict(state_, limit_);
}

void MediaMemory::purge() {
  const std::lock_guard lock(mutex_);
  evict(state_, 0);
}

void MediaMemory::remove(std::string_view url) {
  const std::lock_guard lock(mutex_);
  const auto held = state_.buckets.find(url);
  if (held == state_.buckets.end()) return;
  for (const Bucket bucket : held->second) {
    const auto it = state_.entries.find(MediaKey::memory(url, bucket));
    if (it == state_.entries.end()) continue;
    state_.total -= costOf(it->second.image);
    state_.entries.erase(it);
  }
  state_.buckets.erase(held);
}

void MediaMemory::removeAll() {
  const std::lock_guard lock(mutex_);
  // Unlike remove, this drops the pins as well and restarts the use counter.
  state_ = State{};
}

void MediaMemory::evict(State& state, std::int64_t limit) {
  if (state.total <= limit) return;
  // Candidates are copied out first, so erasing entries does not disturb the walk over the map.
  std::vector<std::pair<std::uint64_t, std::string>> unpinned;
  for (const auto& [key, entry] : state.entries) {
    if (!state.pins.contains(key)) unpinned.emplace_back(entry.used, key);
  }
  // Oldest use first. With costs 300, 200 and 400 in order of use and a limit of 500, the total
  // falls from 900 to 600 to 400, and the third image stays.
  std::sort(unpinned.begin(), unpinned.end());
  for (const auto& [used, key] : unpinned) {
    if (state.total <= limit) break;
    const auto it = state.entries.find(key);
    state.total -= costOf(it->second.image);
    state.entries.erase(it);
    const auto parts = MediaKey::splitMemory(key);
    if (!parts) continue;
    const auto held = state.buckets.find(parts->second);
    if (held == state.buckets.end()) continue;
    // The index must follow the entry, or best would look for a bucket that is gone.
    held->second.erase(parts->first);
    if (held->second.empty()) state.buckets.erase(held);
  }
}

}  // namespace MarvaneMedia
