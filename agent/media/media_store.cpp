/*
 * Answers picture requests from memory, then disk, then a shared download, and decodes files into
 * images on the way back. Public calls post their work to queue_ and return a call whose token can
 * cancel the wait. Download and decode outcomes are posted back to queue_ too, so the job table
 * and the steps of a request are handled there. An image request may first try a resized address
 * and falls back to the original one when that fails. Downloads and disk files go by the address
 * actually fetched, decoded images by the original address and bucket.
 */
#include "agent/media/media_store.hpp"

#include "agent/media/image_decoder.hpp"
#include "agent/media/media_url.hpp"
#include "agent/media/media_uuid.hpp"

namespace MarvaneMedia {

namespace fs = std::filesystem;

namespace {

bool isCancellation(const MediaError& error) { return error.kind == MediaError::Kind::cancelled; }

}  // namespace

// The downloader and decoder callbacks keep references to the disk and the decode budget, so both
// must outlive the store.
MediaStore::MediaStore(MediaStoreParts parts, MediaStoreOptions options)
    : memory_(parts.memory),
      disk_(parts.disk),
      network_(parts.network),
      clock_(parts.clock),
      decodeBudget_(parts.decodeBudget),
      options_(std::move(options)),
      downloader_(parts.http, [&disk = parts.disk] { return disk.stagingFile(); }),
      decodes_([&budget = parts.decodeBudget](const fs::path& file, Bucket bucket) {
        return MediaDecoder::decode(file, bucket, budget);
      }) {}

// Queued work captures this, so both queues are stopped and joined while the members it uses still
// exist.
MediaStore::~MediaStore() {
  queue_.stop();
  queue_.join();
  posterQueue_.stop();
  posterQueue_.join();
  downloader_.stop();
}

// Reads memory on the caller's own thread without going through queue_, and may return a smaller
// size marked as not sufficient.
MediaMemory::Best MediaStore::cachedImage(const std::string& url, Bucket bucket) {
  return memory_.best(url, bucket);
}

MediaCall MediaStore::image(const std::string& url, Bucket bucket, MediaPriority priority,
                            bool untransformed, Progress progress, ImageDone done) {
  MediaCall call;
  // The queued work holds the token of the returned call, so cancelling that call reaches the wait
  // inside the download job. The lambda is mutable because done is moved on out of it.
  onQueue([=, this, token = call.token(), done = std::move(done)]() mutable {
    imageOnQueue(url, bucket, priority, untransformed, progress, token, std::move(done));
  });
  return call;
}

MediaCall MediaStore::load(const std::string& url, Bucket bucket, MediaPriority priority,
                           Progress progress, ImageDone done) {
  MediaCall call;
  onQueue([=, this, token = call.token(), done = std::move(done)]() mutable {
    loadOnQueue(url, bucket, priority, progress, token, std::move(done));
  });
  return call;
}

MediaCall MediaStore::localFile(const std::string& url, MediaPriority priority, bool transformed,
                                Progress progress, FileDone done) {
  MediaCall call;
  onQueue([=, this, token = call.token(), done = std::move(done)]() mutable {
    fileOnQueue(url, transformed, priority, progress, token, std::move(done));
  });
  return call;
}

void MediaStore::decodeThen(const fs::path& file, const std::string& url, Bucket bucket,
                            std::function<void(MediaOutcome<SharedImage>)> then) {
  // The key comes from the original address even when the file was fetched from a resized one, so
  // it matches the key the image is stored under in memory.
  decodes_.decode(file, MediaKey::memory(url, bucket), bucket,
                  [this, then = std::move(then)](MediaOutcome<SharedImage> outcome) {
                    // Brings the outcome back to queue_, so the continuation may touch the store's
                    // state without a lock.
                    onQueue([then, outcome = std::move(outcome)] { then(outcome); });
                  });
}

void MediaStore::imageOnQueue(const std::string& url, Bucket bucket, MediaPriority priority,
                              bool untransformed, const Progress& progress, const Token& token,
                              ImageDone done) {
  // Only the exact bucket counts here; a larger or smaller held image does not end the request,
  // unlike in cachedImage.
  if (auto held = memory_.image(url, bucket)) {
    done(Loaded{std::move(held), MediaOrigin::memory});
    return;
  }
  const auto resized =
      untransformed ? std::nullopt
                    : MediaTransforms::url(url, bucket, options_.mediaHost, transforms_.state());
  // Without a resized address, either because the caller refused one or because none was offered,
  // the original is loaded directly.
  if (!resized) {
    loadOnQueue(url, bucket, priority, progress, token, std::move(done));
    return;
  }
  const std::string r = *resized;
  // The resized address names the file on disk and the job, so this download is separate from one
  // of the original address.
  fileOnQueue(r, true, priority, progress, token,
              [=, this, done = std::move(done)](MediaOutcome<Located> located) mutable {
                if (auto* error = std::get_if<MediaError>(&located)) {
                  fallBack(url, r, bucket, priority, progress, token, *error, std::move(done));
                  return;
                }
                const Located found = std::get<Located>(located);
                decodeThen(found.file, url, bucket,
                           [=, this, done = std::move(done)](MediaOutcome<SharedImage> image) {
                             if (auto* error = std::get_if<MediaError>(&image)) {
                               fallBack(url, r, bucket, priority, progress, token, *error, done);
                               return;
                             }
                             // Marked only after a successful decode, because a download alone
                             // does not show that the answer was a usable picture.
                             transforms_.markWorking();
                             // Stored under the original address, so later lookups need not know
                             // that a resized file was used.
                             memory_.store(std::get<SharedImage>(image), url, bucket);
                             done(Loaded{std::get<SharedImage>(image), found.origin});
                           });
              });
}

// Second attempt with the original address after the resized one failed to download or to decode.
void MediaStore::fallBack(const std::string& url, const std::string& resized, Bucket bucket,
                          MediaPriority priority, const Progress& progress, const Token& token,
                          const MediaError& error, ImageDone done) {
  // A cancelled or offline request says nothing about the resized address, and a second download
  // would be no use to the caller.
  if (isCancellation(error) || MediaNetwork::isOffline(error)) {
    done(error);
    return;
  }
  // Drops a file that may have arrived but did not decode; otherwise the next request would find
  // it on disk and fail again.
  disk_.remove(resized);
  loadOnQueue(url, bucket, priority, progress, token,
              [this, done = std::move(done)](MediaOutcome<Loaded> outcome) {
                // Resizing is switched off only when the original loads where the resized address
                // failed. If both fail, the fault may lie with the picture or its host, and the
                // setting stays as it was.
                if (std::holds_alternative<Loaded>(outcome)) transforms_.disable();
                done(std::move(outcome));
              });
}

// Fetches the original address and decodes it at the bucket. A download error goes to the caller
// as it is, while a decoding error is reported as unreadable.
void MediaStore::loadOnQueue(const std::string& url, Bucket bucket, MediaPriority priority,
                             const Progress& progress, const Token& token, ImageDone done) {
  fileOnQueue(url, false, priority, progress, token,
              [=, this, done = std::move(done)](MediaOutcome<Located> located) mutable {
                if (auto* error = std::get_if<MediaError>(&located)) {
                  done(*error);
                  return;
                }
                const Located found = std::get<Located>(located);
                decodeThen(found.file, url, bucket,
                           [=, this, done = std::move(done)](MediaOutcome<SharedImage> image) {
                             if (std::holds_alternative<MediaError>(image)) {
                               // A file that does not decode is dropped, so the next request
                               // downloads it afresh.
                               disk_.remove(url);
                               done(MediaError::unreadable());
                               return;
                             }
                             memory_.store(std::get<SharedImage>(image), url, bucket);
                             done(Loaded{std::get<SharedImage>(image), found.origin});
                           });
              });
}

void MediaStore::fileOnQueue(const std::string& text, bool transformed, MediaPriority priority,
                             const Progress& progress, const Token& token, FileDone done) {
  // A file already on disk answers at once, with no job and no waiter.
  if (auto file = disk_.file(text)) {
    done(Located{*file, MediaOrigin::disk});
    return;
  }
  // The job resumes a waiter on whichever thread completes or cancels it, so the result is posted
  // to queue_ before done runs. A path from a job counts as coming from the network, even for a
  // caller that joined late.
  MediaJob::Resume resume = [this, done = std::move(done)](MediaJob::Result result) {
    onQueue([done, result = std::move(result)] {
      if (auto* error = std::get_if<MediaError>(&result)) {
        done(*error);
      } else {
        done(Located{std::get<fs::path>(result), MediaOrigin::network});
      }
    });
  };
  // A fresh id for each request keeps two requests for the same file as separate waiters in the
  // job.
  const std::string id = newUuidText();
  const auto found = jobs_.find(text);
  // The std::move is only a cast: a join that returns false leaves resume intact for the new job
  // below.
  if (found != jobs_.end() && found->second->join(id, priority, progress, token, std::move(resume)))
    return;
  // No download of this file, or one called off as its last waiter left while this call was
  // on its way: a download of its own, which the called-off one's end leaves alone.
  startJob(text, priority, transformed)->wait(id, priority, progress, token, std::move(resume));
}

bool MediaStore::isResting(const std::string& host) {
  // The resting state is kept on queue_, so it is read there, and judged against the clock at that
  // moment.
  return queue_.sync([&] { return rests_.isResting(host, clock_.now()); });
}

std::int64_t MediaStore::failureCount(const std::string& host) {
  return queue_.sync([&] { return rests_.failureCount(host); });
}

std::size_t MediaStore::jobCount() {
  return queue_.sync([&] { return jobs_.size(); });
}

std::shared_ptr<MediaJob> MediaStore::job(const std::string& url) {
  // The shared pointer keeps the job alive for the caller even after it has left the table; null
  // means that no job is listed under this address.
  return queue_.sync([&]() -> std::shared_ptr<MediaJob> {
    const auto it = jobs_.find(url);
    return it == jobs_.end() ? nullptr : it->second;
  });
}

}  // namespace MarvaneMedia
