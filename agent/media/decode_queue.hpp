#pragma once

// The queue the store decodes on: at most three decodes at a time, off the caller's thread,
// and one decode per key however many callers ask for it meanwhile. What the three hold
// together is bounded by the decode budget the decoder reserves from.
//
//   MediaDecodes decodes([&budget](const auto& file, Bucket bucket) {
//     return MediaDecoder::decode(file, bucket, budget);
//   });
//   decodes.decode(file, MediaKey::memory(url, 640), 640, [](MediaOutcome<SharedImage> r) {});

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "agent/media/media_error.hpp"
#include "agent/media/media_image.hpp"

namespace MarvaneMedia {

class MediaDecodes {
 public:
  using Completion = std::function<void(MediaOutcome<SharedImage>)>;
  using Decoder = std::function<SharedImage(const std::filesystem::path&, Bucket)>;

  static constexpr int kConcurrent = 3;

  // decoder: MediaDecoder::decode with the process's budget; it throws DecoderFailure for what
  // cannot decode.
  explicit MediaDecodes(Decoder decoder);
  ~MediaDecodes();
  MediaDecodes(const MediaDecodes&) = delete;
  MediaDecodes& operator=(const MediaDecodes&) = delete;

  // Joins the decode under way for the key (its file and bucket are then not used), or starts
  // one. The completion runs on a decode thread, once, with the image or unreadable. A
  // decode always runs to its end; the key is free again once its callers are answered.
  void decode(const std::filesystem::path& file, const std::string& key, Bucket bucket,
              Completion completion);

  // The most decodes that ever ran at the same time.
  int peakRunning() const;

 private:
  struct Work {
    std::filesystem::path file;
    std::string key;
    Bucket bucket;
  };
  void run();

  const Decoder decoder_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::deque<Work> queue_;
  std::map<std::string, std::vector<Completion>> running_;
  int active_ = 0;
  int peak_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace MarvaneMedia
