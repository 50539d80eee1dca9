#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "agent/media/media_error.hpp"
#include "platform/http/http_client.hpp"

namespace MarvaneMedia {

// A finished download: the bytes in their staging file, the HTTP status and the declared
// MIME type (without parameters). The store judges status and type, not the downloader.
struct MediaDownload {
  std::filesystem::path file;
  std::int64_t status = 200;
  std::optional<std::string> mimeType;
};

// One running download, as a job holds it: its priority and a way to call it off.
class DownloadTask {
 public:
  virtual ~DownloadTask() = default;
  virtual void cancel() = 0;
  void setPriority(float priority) { priority_.store(priority); }
  float priority() const { return priority_.load(); }

 private:
  std::atomic<float> priority_{0.5F};
};

using Progress = std::function<void(std::optional<double>)>;

// Runs the store's downloads through the platform's HTTP layer: each lands whole in a fresh
// staging file of the disk cache. The layer hands over a body only once it has all arrived,
// so progress comes once, at the end: 1 when the server declared a length, absent otherwise.
class MediaDownloader {
 public:
  using Staging = std::function<std::filesystem::path()>;
  using Started = std::function<void(std::shared_ptr<DownloadTask>)>;
  using Done = std::function<void(MediaOutcome<MediaDownload>)>;

  // The request's own maxResponseBytes caps the body; a longer one fails as too large.
  MediaDownloader(platform::http::HttpClient& client, Staging staging);
  ~MediaDownloader();
  MediaDownloader(const MediaDownloader&) = delete;
  MediaDownloader& operator=(const MediaDownloader&) = delete;

  // Starts the request; `started` runs at once with its task, `done` exactly once, on the HTTP
  // layer's thread (or at once when the layer refuses the request).
  void fetch(platform::http::Request request, float priority, const Started& started,
             Progress progress, Done done);

  // Calls off every download and waits until each `done` has run; later fetches fail at once
  // as cancelled.
  void stop();

 private:
  class Task;
  void finished(std::uint64_t token);

  platform::http::HttpClient& client_;
  const Staging staging_;
  std::mutex mutex_;
  std::condition_variable idle_;
  bool stopped_ = false;
  std::uint64_t nextToken_ = 1;
  std::map<std::uint64_t, std::shared_ptr<Task>> running_;
};

}  // namespace MarvaneMedia
