/*
 * Sends requests through the HTTP client and turns each result into a staged file or an error.
 * fetch() registers a task under a token, and the completion writes the body, reports the outcome
 * and then removes the token. stop() cancels what is registered and waits for the map to empty,
 * which the destructor relies on. The downloader's mutex guards the map and the stop flag, while
 * each task has its own for the race between cancel() and sent().
 */
#include "agent/media/media_download.hpp"

#include <vector>

#include "platform/fs/atomic_writer.hpp"

namespace MarvaneMedia {

namespace http = platform::http;

// The HTTP layer's id is known only once send() returns, and a completion may run before that;
// a cancel that comes first is kept until the id is there.
class MediaDownloader::Task final : public DownloadTask {
 public:
  explicit Task(http::HttpClient& client) : client_(client) {}

  void cancel() override {
    std::optional<http::HttpClient::RequestId> id;
    {
      const std::lock_guard lock(mutex_);
      if (cancelled_ || done_) return;
      cancelled_ = true;
      id = id_;
    }
    // Called with the mutex released, since a completion running inside this call would need it in
    // markDone().
    if (id) client_.cancel(*id);
  }
  void sent(http::HttpClient::RequestId id) {
    bool cancelNow = false;
    {
      const std::lock_guard lock(mutex_);
      id_ = id;
      // True when cancel() came before the id was known and so could not reach the client itself.
      cancelNow = cancelled_ && !done_;
    }
    if (cancelNow) client_.cancel(id);
  }
  void markDone() {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }

 private:
  http::HttpClient& client_;
  std::mutex mutex_;
  std::optional<http::HttpClient::RequestId> id_;
  bool cancelled_ = false;
  bool done_ = false;
};

namespace {

std::optional<std::string> mimeTypeOf(const http::Headers& headers) {
  const auto it = headers.find("content-type");
  if (it == headers.end()) return std::nullopt;
  // Without a semicolon find() gives npos and substr() keeps the whole value; "image/png ; q=1"
  // becomes "image/png".
  std::string type = it->second.substr(0, it->second.find(';'));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.pop_back();
  if (type.empty()) return std::nullopt;
  return type;
}

std::optional<double> fractionOf(const http::Headers& headers) {
  const auto it = headers.find("content-length");
  if (it == headers.end()) return std::nullopt;
  try {
    // A length of zero counts as undeclared, and text that stoll() cannot parse throws and ends up
    // the same.
    return std::stoll(it->second) > 0 ? std::optional<double>(1.0) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

MediaOutcome<MediaDownload> landed(http::Result result, const std::filesystem::path& staging,
                                   const Progress& progress) {
  if (auto* error = std::get_if<http::Error>(&result)) {
    if (error->kind == http::ErrorKind::cancelled) return MediaError::cancelled();
    return MediaError{
        .kind = MediaError::Kind::urlLoading, .urlError = error->kind, .message = error->message};
  }
  auto& response = std::get<http::Response>(result);
  try {
    platform::fs::writeFileAtomically(staging, response.body, {.mode = 0600});
  } catch (const std::exception& error) {
    return MediaError{.kind = MediaError::Kind::fileSystem, .message = error.what()};
  }
  if (progress) progress(fractionOf(response.headers));
  return MediaDownload{staging, response.status, mimeTypeOf(response.headers)};
}

}  // namespace

MediaDownloader::MediaDownloader(http::HttpClient& client, Staging staging)
    : client_(client), staging_(std::move(staging)) {}

MediaDownloader::~MediaDownloader() { stop(); }

void MediaDownloader::fetch(http::Request request, float priority, const Started& started,
                            Progress progress, Done done) {
  auto task = std::make_shared<Task>(client_);
  task->setPriority(priority);
  std::uint64_t token = 0;
  std::filesystem::path staging;
  {
    const std::lock_guard lock(mutex_);
    // Tokens start at 1, so a token still 0 below means the downloader had already stopped.
    if (!stopped_) {
      token = nextToken_++;
      running_.emplace(token, task);
      staging = staging_();
    }
  }
  // Runs before send(), so the receiver can cancel even before a request id exists.
  if (started) started(task);
  if (token == 0) {
    done(MediaError::cancelled());
    return;
  }
  const auto id =
      client_.send(std::move(request), [this, token, task, staging, progress = std::move(progress),
                                        done = std::move(done)](http::Result result) {
        // Marked first, so that a cancel() made from within done does nothing.
        task->markDone();
        done(landed(std::move(result), staging, progress));
        // Comes last because stop() waits for it: the downloader outlives done, and done must not
        // call stop() itself, or it would wait for its own entry.
        finished(token);
      });
  task->sent(id);
}

void MediaDownloader::finished(std::uint64_t token) {
  const std::lock_guard lock(mutex_);
  running_.erase(token);
  // Notified under the lock, so a waiting destructor cannot destroy idle_ during the call.
  if (running_.empty()) idle_.notify_all();
}

void MediaDownloader::stop() {
  std::vector<std::shared_ptr<Task>> tasks;
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    for (const auto& [token, task] : running_) tasks.push_back(task);
  }
  // Works on a copy without the lock, because completions need it in finished() to erase their
  // entries.
  for (const auto& task : tasks) task->cancel();
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return running_.empty(); });
}

}  // namespace MarvaneMedia
