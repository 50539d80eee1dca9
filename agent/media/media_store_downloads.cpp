// The download side of the media store: shared jobs, host rests, and the judging of answers.

#include <algorithm>
#include <cmath>

#include "agent/media/media_store.hpp"
#include "agent/media/media_url.hpp"

namespace MarvaneMedia {

namespace fs = std::filesystem;

namespace {

// A waiting run sleeps at most this long at a time, and this much beyond the rest's end.
constexpr double kMaxSleepMilliseconds = 1000;
constexpr double kPastRestMilliseconds = 10;

}  // namespace

// The job enters jobs_ before its run is posted, so later lookups on the queue find it even before
// the download begins. An older job under the same address is replaced, which is why finish
// compares pointers before erasing.
std::shared_ptr<MediaJob> MediaStore::startJob(const std::string& url, MediaPriority priority,
                                               bool transformed) {
  auto job = std::make_shared<MediaJob>(url, priority);
  jobs_.insert_or_assign(url, job);
  onQueue([this, job, url, transformed] { run(job, url, transformed); });
  return job;
}

// Runs on queue_ and reschedules itself until the host's rest is over, so a resting host does not
// block the queue. A cancelled job skips the wait and finishes without a request.
void MediaStore::run(const std::shared_ptr<MediaJob>& job, const std::string& url,
                     bool transformed) {
  const std::string host = MediaUrl::hostText(url);
  const auto left = rests_.restLeft(host, clock_.now());
  if (left && !job->isCancelled()) {
    // With 0.25 seconds left this sleeps 250 + 10 = 260 ms; with 5 seconds left the cap gives 1000
    // ms and the next run reads the rest afresh. The cap also bounds how long a cancellation made
    // during the sleep goes unnoticed.
    const double milliseconds =
        std::min(kMaxSleepMilliseconds, std::trunc(*left * 1000) + kPastRestMilliseconds);
    queue_.schedule(milliseconds / 1000,
                    [this, job, url, transformed] { run(job, url, transformed); });
    return;
  }
  if (job->isCancelled()) {
    finish(job, MediaError::cancelled());
    return;
  }
  download(job, url, transformed);
}

void MediaStore::download(const std::shared_ptr<MediaJob>& job, const std::string& url,
                          bool transformed) {
  platform::http::Request request;
  request.url = url;
  request.timeoutSeconds = options_.requestTimeoutSeconds;
  request.maxResponseBytes = options_.maxImageBytes;
  if (transformed) request.headers["Accept"] = std::string(MediaTransforms::accept);
  const std::string host = MediaUrl::hostText(url);
  downloader_.fetch(
      std::move(request), taskPriority(job->priority()),
      [job](std::shared_ptr<DownloadTask> task) { job->attach(std::move(task)); },
      [job](std::optional<double> fraction) { job->report(fraction); },
      [this, job, transformed, host](MediaOutcome<MediaDownload> outcome) {
        // The answer is judged on queue_ because jobs_ and rests_ may be touched only there.
        onQueue([this, job, transformed, host, outcome = std::move(outcome)] {
          judge(job, transformed, host, outcome);
        });
      });
}

void MediaStore::judge(const std::shared_ptr<MediaJob>& job, bool transformed,
                       const std::string& host, MediaOutcome<MediaDownload> outcome) {
  if (auto* error = std::get_if<MediaError>(&outcome)) {
    failed(job, host, *error);
    return;
  }
  const MediaDownload& answer = std::get<MediaDownload>(outcome);
  // A resized request must also come back as an image: a 200 with "text/html" is refused and
  // reported with status 200, while a plain request passes on any 2xx.
  const bool accepted =
      answer.status >= 200 && answer.status <= 299 &&
      (!transformed || MediaTransforms::isImageResponse(answer.status, answer.mimeType));
  if (!accepted) {
    std::error_code ignored;
    fs::remove(answer.file, ignored);
    rests_.noteFailure(host, answer.status >= 500, clock_.now());
    finish(job, MediaError::answer(answer.status));
    return;
  }
  try {
    const fs::path cached = disk_.store(answer.file, job->address());
    rests_.noteSuccess(host);
    finish(job, cached);
  } catch (const std::exception& error) {
    failed(job, host, MediaError{.kind = MediaError::Kind::fileSystem, .message = error.what()});
  }
}

void MediaStore::failed(const std::shared_ptr<MediaJob>& job, const std::string& host,
                        MediaError error) {
  // A cancelled download says nothing about the host, so it leaves the rests alone.
  if (error.kind == MediaError::Kind::cancelled) {
    finish(job, MediaError::cancelled());
    return;
  }
  // libcurl does not tell a machine without a network from a host that cannot be reached;
  // the watch does.
  if (error.kind == MediaError::Kind::urlLoading &&
      error.urlError == platform::http::ErrorKind::network && !network_.isOnline()) {
    error.offline = true;
  }
  // The offline flag must be set before this test, which keeps the machine's own lack of a network
  // from counting against the host.
  if (!MediaNetwork::isOffline(error)) rests_.noteFailure(host, true, clock_.now());
  finish(job, std::move(error));
}

void MediaStore::finish(const std::shared_ptr<MediaJob>& job, MediaJob::Result result) {
  const auto it = jobs_.find(job->address());
  // Erased before complete runs, so a completion that asks for the address again does not meet the
  // finished job. The pointer test spares a newer job under the same address.
  if (it != jobs_.end() && it->second == job) jobs_.erase(it);
  job->complete(std::move(result));
}

}  // namespace MarvaneMedia
