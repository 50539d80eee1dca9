// Prefetching, forgetting, share copies and poster frames of the media store.

#include <algorithm>
#include <system_error>

#include "agent/media/image_decoder.hpp"
#include "agent/media/media_store.hpp"
#include "agent/media/media_url.hpp"
#include "agent/media/media_uuid.hpp"
#include "agent/media/platform_drawing.hpp"
#include "agent/media/poster_frame.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/paths/paths.hpp"

namespace MarvaneMedia {

namespace fs = std::filesystem;

// Gives the key under which a prefetch is filed in jobs_ and on disk: the resized address, or the
// plain one when no resizing applies. prefetch and cancelPrefetch both derive it here, so their
// keys agree as long as the switch state is the same.
std::string MediaStore::prefetchAddress(const MediaRequest& request) const {
  return MediaTransforms::url(request.url, request.bucket, options_.mediaHost, transforms_.state())
      .value_or(request.url);
}

void MediaStore::prefetch(std::vector<MediaRequest> requests) {
  onQueue([this, requests = std::move(requests)] {
    if (!network_.isOnline() || network_.isConstrained()) return;
    for (const auto& request : requests) {
      // Memory is keyed by the plain address and bucket, while jobs and disk files are keyed by
      // the address actually fetched.
      if (memory_.image(request.url, request.bucket)) continue;
      const std::string address = prefetchAddress(request);
      // This also catches duplicates within one batch: the second request finds the job that the
      // first one just registered.
      if (jobs_.contains(address) || disk_.file(address)) continue;
      auto job = std::make_shared<MediaJob>(address, MediaPriority::prefetch);
      jobs_.insert_or_assign(address, job);
      const bool transformed = address != request.url;
      // Posting instead of calling run lets the loop register the whole batch before the first
      // download starts.
      onQueue([this, job, address, transformed] { run(job, address, transformed); });
    }
  });
}

void MediaStore::cancelPrefetch(std::vector<MediaRequest> requests) {
  onQueue([this, requests = std::move(requests)] {
    for (const auto& request : requests) {
      const auto it = jobs_.find(prefetchAddress(request));
      // The job itself decides whether it ends; one that somebody waits for goes on.
      if (it != jobs_.end()) it->second->cancelIfUnwanted();
    }
  });
}

void MediaStore::forget(std::vector<std::string> urls, std::function<void()> done) {
  onQueue([this, urls = std::move(urls), done = std::move(done)] {
    for (const auto& url : urls) {
      memory_.remove(url);
      disk_.remove(url);
      for (const Bucket bucket : MediaBucket::all) {
        // The state is passed as on, whatever the switch says now, because resized files may have
        // been stored before it was turned off.
        const auto resized =
            MediaTransforms::url(url, bucket, options_.mediaHost, TransformState::on);
        if (resized) disk_.remove(*resized);
      }
    }
    if (done) done();
  });
}

// Returns the call at once and does the work on queue_, with the call's token handed to
// fileOnQueue. The plain address is used, so the copy holds the untransformed file.
MediaCall MediaStore::shareCopy(const std::string& url, const std::string& baseName,
                                MediaPriority priority, Progress progress, CopyDone done) {
  MediaCall call;
  onQueue([=, this, token = call.token(), done = std::move(done)]() mutable {
    fileOnQueue(url, false, priority, progress, token,
                [url, baseName, done = std::move(done)](MediaOutcome<Located> located) {
                  if (auto* error = std::get_if<MediaError>(&located)) {
                    done(*error);
                    return;
                  }
                  const fs::path file = std::get<Located>(located).file;
                  // The bytes decide first, then the address, then "dat": unrecognised bytes from
                  // an address ending in "/a.JPG" with the base name "photo" give "photo.jpg".
                  std::string extension = MediaDecoder::fileExtension(file).value_or("");
                  if (extension.empty()) extension = MediaUrl::pathExtension(url);
                  if (extension.empty()) extension = "dat";
                  const std::string name = baseName + "." + extension;
                  // The caller's name must stay one entry of the new folder.
                  if (!platform::isSingleFileName(name) || !platform::isSingleFileName(baseName)) {
                    done(MediaError{.kind = MediaError::Kind::fileSystem,
                                    .message = "the share name is not a single file name"});
                    return;
                  }
                  try {
                    // A new folder for each copy lets the same name be shared repeatedly;
                    // copy_file would throw if the target already existed.
                    const fs::path folder =
                        fs::temp_directory_path() / "MarvaneShare" / newUuidText();
                    fs::create_directories(folder);
                    fs::copy_file(file, folder / name);
                    done(folder / name);
                  } catch (const std::exception& error) {
                    done(MediaError{.kind = MediaError::Kind::fileSystem, .message = error.what()});
                  }
                });
  });
  return call;
}

// Tries memory, then disk, then makes the frame, all under the "frame:" key so that it cannot be
// mistaken for a picture stored under the plain address.
void MediaStore::posterFrame(const std::string& url, Bucket bucket, ImageDone done) {
  onQueue([this, url, bucket, done = std::move(done)] {
    const bool valid = !url.empty() && std::none_of(url.begin(), url.end(), [](char c) {
      // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there
      // and wrongly count as a control character.
      return static_cast<unsigned char>(c) <= ' ' || c == 0x7F;
    });
    if (!valid) {
      done(MediaError::unreadable());
      return;
    }
    const std::string frame = "frame:" + url;
    if (auto held = memory_.image(frame, bucket)) {
      done(Loaded{std::move(held), MediaOrigin::memory});
      return;
    }
    // A frame file on disk settles the call either way: if it does not decode, the caller gets
    // unreadable and no new frame is extracted.
    if (auto file = disk_.file(frame)) {
      try {
        auto image = MediaDecoder::decode(*file, bucket, decodeBudget_);
        memory_.store(image, frame, bucket);
        done(Loaded{std::move(image), MediaOrigin::disk});
      } catch (const DecoderFailure&) {
        done(MediaError::unreadable());
      }
      return;
    }
    // An m3u8 address names a text playlist, not a video, so downloading it would give no frame to
    // extract. The extension arrives in lower case, so "M3U8" matches too.
    if (MediaUrl::pathExtension(url) == "m3u8") {
      done(MediaError::unreadable());
      return;
    }
    makePosterFrame(url, frame, bucket, done);
  });
}

// Extraction runs on posterQueue_ to keep queue_ free for other requests, then hops back to queue_
// for storing and completing. Remote videos bypass jobs_ and rests_, so they are neither shared
// between callers nor held back by a host's rest.
void MediaStore::makePosterFrame(const std::string& url, const std::string& frame, Bucket bucket,
                                 ImageDone done) {
  const auto parts = MediaUrl::parse(url);
  const auto extract = [this, frame, bucket, done](fs::path video, bool downloaded) {
    posterQueue_.post([this, frame, bucket, done, video, downloaded] {
      SharedBitmap bitmap = PosterFrame::extract(video);
      // Only a downloaded staging file is deleted; a "file" address points at the user's own
      // video, which must stay.
      if (downloaded) {
        std::error_code ignored;
        fs::remove(video, ignored);
      }
      onQueue(
          [this, frame, bucket, done, bitmap] { storePosterFrame(frame, bucket, bitmap, done); });
    });
  };
  if (parts && parts->scheme == "file") {
    extract(fs::path(parts->path), false);
    return;
  }
  // A remote video comes through the HTTP layer into a staging file, never into the cache.
  platform::http::Request request;
  request.url = url;
  request.timeoutSeconds = options_.requestTimeoutSeconds;
  request.maxResponseBytes = options_.maxVideoBytes;
  downloader_.fetch(
      std::move(request), taskPriority(MediaPriority::visible), {}, {},
      [this, done, extract](MediaOutcome<MediaDownload> outcome) {
        if (auto* error = std::get_if<MediaError>(&outcome)) {
          // This callback belongs to the downloader, so the error is posted to queue_, where
          // completions are promised to run.
          onQueue([done, error = *error] { done(error); });
          return;
        }
        const auto& answer = std::get<MediaDownload>(outcome);
        if (answer.status < 200 || answer.status > 299) {
          std::error_code ignored;
          fs::remove(answer.file, ignored);
          onQueue([done, status = answer.status] { done(MediaError::answer(status)); });
          return;
        }
        extract(answer.file, true);
      });
}

// Runs on queue_. A null bitmap, meaning no frame could be extracted, yields no JPEG and ends as
// unreadable.
void MediaStore::storePosterFrame(const std::string& frame, Bucket bucket, SharedBitmap bitmap,
                                  ImageDone done) {
  const auto jpeg =
      bitmap ? PlatformDrawing::jpegData(*bitmap, PosterFrame::kJpegQuality) : std::nullopt;
  if (!jpeg) {
    done(MediaError::unreadable());
    return;
  }
  try {
    const fs::path staging = disk_.stagingFile();
    platform::fs::writeFileAtomically(staging, *jpeg, {.mode = 0600});
    const fs::path stored = disk_.store(staging, frame);
    // The stored JPEG is decoded again instead of keeping the bitmap, so the image gets the same
    // bucket and budget treatment as a later disk hit.
    auto image = MediaDecoder::decode(stored, bucket, decodeBudget_);
    memory_.store(image, frame, bucket);
    done(Loaded{std::move(image), MediaOrigin::network});
  } catch (const DecoderFailure&) {
    done(MediaError::unreadable());
  } catch (const std::exception& error) {
    done(MediaError{.kind = MediaError::Kind::fileSystem, .message = error.what()});
  }
}

}  // namespace MarvaneMedia
