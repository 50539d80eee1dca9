/*
 * Answers from a map behind one mutex and decodes a miss with that mutex released, so other
 * lookups need not wait for a decode. Threads that miss the same hash together each decode it, and
 * the last insertion stays.
 */
#include "agent/media/thumb_hash_cache.hpp"

#include "agent/media/thumb_hash.hpp"

namespace MarvaneMedia {

SharedBitmap ThumbHashCache::cached(const platform::Bytes& hash) const {
  const std::lock_guard lock(mutex_);
  const auto it = held_.find(hash);
  return it == held_.end() ? nullptr : it->second;
}

SharedBitmap ThumbHashCache::image(const platform::Bytes& hash) {
  if (auto hit = cached(hash)) return hit;
  SharedBitmap decoded = ThumbHash::image(hash);
  if (!decoded) return nullptr;
  const std::lock_guard lock(mutex_);
  if (held_.size() > kMaxBeforeEmptying) held_.clear();
  held_.insert_or_assign(hash, decoded);
  return decoded;
}

void ThumbHashCache::load(platform::Bytes hash, std::function<void(SharedBitmap)> completion) {
  if (auto hit = cached(hash)) {
    completion(std::move(hit));
    return;
  }
  // The task keeps a bare this, so the cache must outlive the tasks it posts.
  background_.post([this, hash = std::move(hash), completion = std::move(completion)] {
    completion(image(hash));
  });
}

std::size_t ThumbHashCache::count() const {
  const std::lock_guard lock(mutex_);
  return held_.size();
}

}  // namespace MarvaneMedia
