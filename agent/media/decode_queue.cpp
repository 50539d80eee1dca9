/*
 * Requests meet in two structures under one mutex: a map from each key to its waiting callers, and
 * a queue of work that a fixed set of threads empties from the front. The decoder and the
 * completions run with the mutex released, so a slow decode does not hold up new requests.
 */
#include "agent/media/decode_queue.hpp"

namespace MarvaneMedia {

MediaDecodes::MediaDecodes(Decoder decoder) : decoder_(std::move(decoder)) {
  for (int i = 0; i < kConcurrent; ++i) threads_.emplace_back([this] { run(); });
}

MediaDecodes::~MediaDecodes() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void MediaDecodes::decode(const std::filesystem::path& file, const std::string& key, Bucket bucket,
                          Completion completion) {
  {
    const std::lock_guard lock(mutex_);
    // The entry stands from the first request until the decode ends, so a request arriving in
    // mid-decode still joins it.
    auto [it, fresh] = running_.try_emplace(key);
    it->second.push_back(std::move(completion));
    if (!fresh) return;
    queue_.push_back(Work{file, key, bucket});
  }
  wake_.notify_one();
}

int MediaDecodes::peakRunning() const {
  const std::lock_guard lock(mutex_);
  return peak_;
}

void MediaDecodes::run() {
  while (true) {
    Work work;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Work still queued at the end is dropped: its callers belong to a store going away.
      if (stopping_) return;
      work = std::move(queue_.front());
      queue_.pop_front();
      peak_ = std::max(peak_, ++active_);
    }
    MediaOutcome<SharedImage> result = MediaError::unreadable();
    try {
      result = decoder_(work.file, work.bucket);
    } catch (const std::exception&) {
      result = MediaError::unreadable();
    }
    std::vector<Completion> callers;
    {
      const std::lock_guard lock(mutex_);
      --active_;
      // Taken and erased under one lock: a later request finds no entry and starts a new decode,
      // even from inside a completion.
      callers = std::move(running_[work.key]);
      running_.erase(work.key);
    }
    for (auto& caller : callers) caller(result);
  }
}

}  // namespace MarvaneMedia
