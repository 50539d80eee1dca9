/*
 * Connects pictures to the media store, memory cache, placeholder decoder and network watch, and
 * moves their answers to the interface thread. Calls that take a callback post it to the main
 * executor, while cached, placeholder and decodeNow return their result directly to the caller.
 */
#include "agent/kit/pictures/media_link.hpp"

namespace MarvaneDesign {

using namespace MarvaneMedia;

MVMediaStore::Cached MVMediaStore::cached(const std::string& url, Bucket bucket) {
  // The flag is true only when there is an image and it is good enough for the bucket; an image
  // with a false flag can still be shown meanwhile.
  const auto best = parts_.store.cachedImage(url, bucket);
  return {best.image, best.image && best.sufficient};
}

namespace {

// The answer handed to the interface thread.
MVMediaStore::Done onMain(platform::Executor& main, MVMediaStore::Done done) {
  // The executor is held by reference, so it must outlive every request still under way.
  return [&main, done = std::move(done)](MediaOutcome<MVMediaStore::Loaded> outcome) {
    main.post([done, outcome = std::move(outcome)] { done(outcome); });
  };
}

}  // namespace

MediaCall MVMediaStore::image(const std::string& url, Bucket bucket, MediaPriority priority,
                              bool original, Progress progress, Done done) {
  return parts_.store.image(url, bucket, priority, original, std::move(progress),
                            onMain(parts_.main, std::move(done)));
}

void MVMediaStore::posterFrame(const std::string& url, Bucket bucket, Done done) {
  parts_.store.posterFrame(url, bucket, onMain(parts_.main, std::move(done)));
}

MediaCall MVMediaStore::online(std::function<void()> resume) {
  MediaCall call;
  // Cancellation is checked twice because it can happen between posting and running; the second
  // check keeps `resume` from running after a cancel in that gap.
  parts_.network.online(call.token(), [&main = parts_.main, token = call.token(), resume] {
    if (!token->isCancelled())
      main.post([token, resume] {
        if (!token->isCancelled()) resume();
      });
  });
  return call;
}

void MVMediaStore::pin(const std::string& url, Bucket bucket) { parts_.memory.pin(url, bucket); }
void MVMediaStore::unpin(const std::string& url, Bucket bucket) {
  parts_.memory.unpin(url, bucket);
}

// Only looks in the cache, so a null result can mean that the hash has not been decoded yet.
SharedBitmap MVMediaStore::placeholder(const platform::Bytes& hash) const {
  return parts_.placeholders.cached(hash);
}

void MVMediaStore::decodePlaceholder(const platform::Bytes& hash,
                                     std::function<void(SharedBitmap)> done) {
  parts_.placeholders.load(hash, [&main = parts_.main, done](SharedBitmap image) {
    main.post([done, image] { done(image); });
  });
}

// Returns the decoded image itself, so the caller waits for the work; decodePlaceholder delivers
// it later instead.
SharedBitmap MVMediaStore::decodeNow(const platform::Bytes& hash) {
  return parts_.placeholders.image(hash);
}

}  // namespace MarvaneDesign
