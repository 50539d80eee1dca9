#pragma once

// The single way the interface obtains remote pictures: from memory, from the disk cache, or
// by downloading once and decoding, keeping each file and image for the next asker.
//
//   MediaStore store({.memory = memory, .disk = disk, .network = network, .http = http,
//                     .clock = clock, .decodeBudget = budget}, {});
//   auto [image, sufficient] = store.cachedImage(url, 640);       // while drawing
//   MediaCall call = store.image(url, 640, MediaPriority::visible, /*untransformed=*/false,
//                                progress, [](MediaOutcome<MediaStore::Loaded> outcome) {});
//   call.cancel();   // this caller gives up; the download goes on for the others
//
// Every operation runs on the store's own queue; completions run there too, so a caller hops
// to its own queue. Destroying the store drops calls that have not finished, without running
// their completions.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "agent/media/cancel_token.hpp"
#include "agent/media/decode_budget.hpp"
#include "agent/media/decode_queue.hpp"
#include "agent/media/disk_cache.hpp"
#include "agent/media/host_rests.hpp"
#include "agent/media/media_download.hpp"
#include "agent/media/media_job.hpp"
#include "agent/media/media_memory.hpp"
#include "agent/media/media_network.hpp"
#include "agent/media/media_transforms.hpp"
#include "platform/clock/clock.hpp"
#include "platform/http/http_client.hpp"
#include "platform/queue/serial_queue.hpp"

namespace MarvaneMedia {

struct MediaStoreParts {
  MediaMemory& memory;
  MediaDisk& disk;
  MediaNetwork& network;
  platform::http::HttpClient& http;
  const platform::Clock& clock;
  // What the store's decodes may hold together (kDecodeBudget for the process).
  DecodeBudget& decodeBudget;
};

struct MediaStoreOptions {
  // The only host whose pictures are fetched through its resizing service.
  std::string mediaHost = "media.marvane.corvella.in";
  // The largest picture and video bodies accepted from the network.
  std::size_t maxImageBytes = 64 * 1024 * 1024;
  std::size_t maxVideoBytes = 128 * 1024 * 1024;
  double requestTimeoutSeconds = 60;
};

class MediaStore {
 public:
  static constexpr std::int64_t kMemoryLimit = 67'108'864;
  static constexpr std::int64_t kDiskLimit = 262'144'000;
  // The decodes' budget: a few thumbnails at once, or one of the largest pictures the caps let
  // through (a 13-megapixel progressive JPEG or animation canvas and its bitmap).
  static constexpr std::size_t kDecodeBudget = 256 * 1024 * 1024;

  struct Loaded {
    SharedImage image;
    MediaOrigin origin;
  };
  struct Located {
    std::filesystem::path file;
    MediaOrigin origin;
  };
  using ImageDone = std::function<void(MediaOutcome<Loaded>)>;
  using FileDone = std::function<void(MediaOutcome<Located>)>;
  using CopyDone = std::function<void(MediaOutcome<std::filesystem::path>)>;

  MediaStore(MediaStoreParts parts, MediaStoreOptions options);
  ~MediaStore();
  MediaStore(const MediaStore&) = delete;
  MediaStore& operator=(const MediaStore&) = delete;

  // From any thread, never waiting: the held image of that bucket or larger (sufficient), else
  // the largest held one.
  MediaMemory::Best cachedImage(const std::string& url, Bucket bucket);

  // The fetch views use: memory, then (unless untransformed) the media host's resized address
  // with a fall-back to the plain one, then the disk cache and one shared download.
  MediaCall image(const std::string& url, Bucket bucket, MediaPriority priority, bool untransformed,
                  Progress progress, ImageDone done);
  // The address exactly as passed, from disk or network, decoded and kept in memory.
  MediaCall load(const std::string& url, Bucket bucket, MediaPriority priority, Progress progress,
                 ImageDone done);
  // The cached file of the address, downloading it when needed; nothing is decoded.
  MediaCall localFile(const std::string& url, MediaPriority priority, bool transformed,
                      Progress progress, FileDone done);

  // Downloads into the disk cache ahead of need, at the lowest priority; nothing on a
  // constrained or offline path.
  void prefetch(std::vector<MediaRequest> requests);
  // Calls off prefetches nobody waits for that are below half done.
  void cancelPrefetch(std::vector<MediaRequest> requests);
  // Drops the addresses from memory and disk, their resized files at every bucket included.
  void forget(std::vector<std::string> urls, std::function<void()> done = {});
  // A copy of the cached file in a new folder under "MarvaneShare/" of the temporary folder,
  // named `baseName` plus the extension the bytes (or the address) name, else "dat".
  MediaCall shareCopy(const std::string& url, const std::string& baseName, MediaPriority priority,
                      Progress progress, CopyDone done);
  // The video's frame at half a second, cached under "frame:" plus its address.
  void posterFrame(const std::string& url, Bucket bucket, ImageDone done);

  // The low-memory warning: every unpinned image leaves memory; nothing else changes.
  void receiveMemoryWarning() { memory_.purge(); }

  MediaNetwork& network() { return network_; }
  TransformSwitch& transforms() { return transforms_; }
  // What the store's queue holds, read there (never call from a completion).
  bool isResting(const std::string& host);
  std::int64_t failureCount(const std::string& host);
  std::size_t jobCount();
  std::shared_ptr<MediaJob> job(const std::string& url);

 private:
  using Token = std::shared_ptr<CancelToken>;

  void imageOnQueue(const std::string& url, Bucket bucket, MediaPriority priority,
                    bool untransformed, const Progress& progress, const Token& token,
                    ImageDone done);
  void loadOnQueue(const std::string& url, Bucket bucket, MediaPriority priority,
                   const Progress& progress, const Token& token, ImageDone done);
  void fallBack(const std::string& url, const std::string& resized, Bucket bucket,
                MediaPriority priority, const Progress& progress, const Token& token,
                const MediaError& error, ImageDone done);
  void fileOnQueue(const std::string& text, bool transformed, MediaPriority priority,
                   const Progress& progress, const Token& token, FileDone done);
  void decodeThen(const std::filesystem::path& file, const std::string& url, Bucket bucket,
                  std::function<void(MediaOutcome<SharedImage>)> then);

  // The download side: one job per address text, host rests and the judging of answers.
  std::shared_ptr<MediaJob> startJob(const std::string& url, MediaPriority priority,
                                     bool transformed);
  void run(const std::shared_ptr<MediaJob>& job, const std::string& url, bool transformed);
  void download(const std::shared_ptr<MediaJob>& job, const std::string& url, bool transformed);
  void judge(const std::shared_ptr<MediaJob>& job, bool transformed, const std::string& host,
             MediaOutcome<MediaDownload> outcome);
  void failed(const std::shared_ptr<MediaJob>& job, const std::string& host, MediaError error);
  void finish(const std::shared_ptr<MediaJob>& job, MediaJob::Result result);
  std::string prefetchAddress(const MediaRequest& request) const;

  // Poster frames.
  void makePosterFrame(const std::string& url, const std::string& frame, Bucket bucket,
                       ImageDone done);
  void storePosterFrame(const std::string& frame, Bucket bucket, SharedBitmap bitmap,
                        ImageDone done);

  // Posts to the store's queue; a store going away drops it.
  void onQueue(std::function<void()> task) { queue_.post(std::move(task)); }

  MediaMemory& memory_;
  MediaDisk& disk_;
  MediaNetwork& network_;
  const platform::Clock& clock_;
  DecodeBudget& decodeBudget_;
  const MediaStoreOptions options_;
  TransformSwitch transforms_;
  // Declared first of the workers so that it goes last: decodes and downloads still ending
  // while the store goes away post into it (and are dropped there).
  platform::SerialQueue queue_{"in.corvella.marvane.media.store"};
  MediaDownloader downloader_;
  MediaDecodes decodes_;
  platform::SerialQueue posterQueue_{"in.corvella.marvane.media.poster"};

  // Only on queue_.
  std::map<std::string, std::shared_ptr<MediaJob>> jobs_;
  HostRests rests_;
};

}  // namespace MarvaneMedia
