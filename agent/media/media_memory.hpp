#pragma once

// Decoded images in memory within a byte budget, least recently used out first, pinned ones
// kept, and the nearest held size of an address answered at once:
//
//   MediaMemory memory(64 << 20);
//   memory.store(image, url, 640);
//   auto [best, sufficient] = memory.best(url, 320);   // the 640 image, sufficient
//   memory.pin(url, 640);                              // a view shows it: never evicted

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "agent/media/media_image.hpp"

namespace MarvaneMedia {

class MediaMemory {
 public:
  struct Best {
    SharedImage image;  // null when nothing of the address is held
    bool sufficient = false;
  };

  explicit MediaMemory(std::int64_t limit) : limit_(limit) {}
  MediaMemory(const MediaMemory&) = delete;
  MediaMemory& operator=(const MediaMemory&) = delete;

  std::int64_t limit() const { return limit_; }
  std::int64_t total() const;
  std::size_t count() const;

  // The image under exactly this address and bucket; a hit counts as a use.
  SharedImage image(std::string_view url, Bucket bucket);
  // The smallest held bucket at least as large as asked (sufficient), else the largest held.
  Best best(std::string_view url, Bucket bucket);
  // Inserts or replaces, then evicts down to the limit.
  void store(SharedImage image, std::string_view url, Bucket bucket);
  void pin(std::string_view url, Bucket bucket);
  // Takes one pin away, then evicts if the total is over the limit; nothing when not pinned.
  void unpin(std::string_view url, Bucket bucket);
  // Every unpinned image goes (a trim to 0 bytes), as on a memory warning.
  void purge();
  // Every bucket of the address goes; its pins stay.
  void remove(std::string_view url);
  void removeAll();

 private:
  struct Entry {
    SharedImage image;
    std::uint64_t used = 0;
  };
  struct State {
    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, std::set<Bucket>, std::less<>> buckets;
    std::map<std::string, std::int64_t, std::less<>> pins;
    std::int64_t total = 0;
    std::uint64_t clock = 0;
  };

  static void stamp(State& state, Entry& entry);
  static void evict(State& state, std::int64_t limit);

  const std::int64_t limit_;
  mutable std::mutex mutex_;
  State state_;
};

}  // namespace MarvaneMedia
