#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "agent/media/bitmap.hpp"
#include "platform/core/bytes.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneMedia {

// Decoded placeholders by their hash bytes, so that a placeholder is decoded once however many
// views show it. Holds at most 601 entries: an insertion into a cache of more than 600 empties
// it first. Every operation may be called from any thread.
class ThumbHashCache {
 public:
  static constexpr std::size_t kMaxBeforeEmptying = 600;

  // background: where load() decodes (a queue of user-initiated work).
  explicit ThumbHashCache(platform::Executor& background) : background_(background) {}

  // The held placeholder; never decodes.
  SharedBitmap cached(const platform::Bytes& hash) const;
  // The held placeholder, else decodes it here and keeps it when it decodes.
  SharedBitmap image(const platform::Bytes& hash);
  // A hit at once, on the calling thread; a miss decodes on the background executor and
  // answers there. The decode runs to its end and enters the cache whoever still waits.
  void load(platform::Bytes hash, std::function<void(SharedBitmap)> completion);

  std::size_t count() const;

 private:
  platform::Executor& background_;
  mutable std::mutex mutex_;
  std::map<platform::Bytes, SharedBitmap> held_;
};

}  // namespace MarvaneMedia
