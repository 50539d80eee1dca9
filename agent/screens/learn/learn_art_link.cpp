/*
 * Finds a picture among candidate addresses, either at once from memory or by loading them one
 * after another. loadLearnArt starts a LearnArtTry, which ends at the first picture, at a failure
 * that does not condemn the address, or at the end of the list. Condemned addresses go into the
 * link's `dead` list, so later tries sharing the link skip them. MVLearnStoreSource adapts the
 * media store to the interface both ways of looking use.
 */
#include "agent/screens/learn/learn_art_link.hpp"

#include "agent/kit/pictures/media_link.hpp"

namespace MarvaneLearn {

using MarvaneMedia::MediaError;

MVLearnArtSource::Held MVLearnStoreSource::cached(const std::string& url,
                                                  MarvaneMedia::Bucket bucket) {
  const auto held = store_->cached(url, bucket);
  return {held.image, held.atLeast};
}

MarvaneMedia::MediaCall MVLearnStoreSource::image(const std::string& url,
                                                  MarvaneMedia::Bucket bucket, Done done) {
  return store_->image(
      url, bucket, MarvaneMedia::MediaPriority::visible, false, {},
      [done =
           std::move(done)](MarvaneMedia::MediaOutcome<MarvaneDesign::MVMediaStore::Loaded> out) {
        if (const auto* loaded = std::get_if<MarvaneDesign::MVMediaStore::Loaded>(&out)) {
          done(Loaded{loaded->image, loaded->origin});
          return;
        }
        done(std::get<MediaError>(out));
      });
}

void MVLearnDeadURLs::add(const std::string& url) {
  // A known address returns early, so order_ holds each address once and stays in step with set_.
  // Past kMaxDead the one added first is forgotten and may be tried again.
  if (!set_.insert(url).second) return;
  order_.push_back(url);
  if (order_.size() <= kMaxDead) return;
  set_.erase(order_.front());
  order_.pop_front();
}

// A 404 condemns the address; a 503, a 408, a 429 or an error of another kind does not.
bool marksDead(const MediaError& error) {
  if (error.kind == MediaError::Kind::unreadable) return true;
  if (error.kind != MediaError::Kind::answer) return false;
  // A request time-out and a rate limit say nothing about the address.
  return error.status < 500 && error.status != 408 && error.status != 429;
}

namespace {

// One run through the candidates. The caller holds `call`, while `inFlight` is the source's load
// for the current address. The callback given to the source holds a shared pointer, which keeps
// the run alive until the answer comes.
struct LearnArtTry : std::enable_shared_from_this<LearnArtTry> {
  std::shared_ptr<MVLearnArtLink> link;
  std::vector<std::string> urls;
  MarvaneMedia::Bucket bucket = 0;
  std::function<void(std::optional<MVLearnArtFound>)> done;
  MarvaneMedia::MediaCall call;
  MarvaneMedia::MediaCall inFlight;
  std::size_t next = 0;

  void finish(std::optional<MVLearnArtFound> found) {
    // After a cancel `done` is not called at all, not even with an empty result.
    if (call.token()->isCancelled()) return;
    auto d = std::move(done);
    if (d) d(std::move(found));
  }

  // With a, b and c where b is dead: a answers 404 and is marked, b is skipped and c is loaded.
  // `next` moves on before the load starts, so the callback can simply call step again.
  void step() {
    while (next < urls.size() && link->dead.contains(urls[next])) ++next;
    if (next >= urls.size()) return finish(std::nullopt);
    const std::string url = urls[next++];
    inFlight = link->source->image(url, bucket, [self = shared_from_this(), url](auto outcome) {
      if (self->call.token()->isCancelled()) return;
      if (auto* loaded = std::get_if<MVLearnArtSource::Loaded>(&outcome)) {
        return self->finish(
            MVLearnArtFound{loaded->image, loaded->origin == MarvaneMedia::MediaOrigin::memory});
      }
      const MediaError& error = std::get<MediaError>(outcome);
      // A failure that may pass ends the run without a picture; the remaining candidates are not
      // tried.
      if (!marksDead(error)) return self->finish(std::nullopt);
      self->link->dead.add(url);
      self->step();
    });
  }
};

}  // namespace

MarvaneMedia::MediaCall loadLearnArt(std::shared_ptr<MVLearnArtLink> link,
                                     std::vector<std::string> urls, MarvaneMedia::Bucket bucket,
                                     std::function<void(std::optional<MVLearnArtFound>)> done) {
  auto attempt = std::make_shared<LearnArtTry>();
  attempt->done = std::move(done);
  // With nothing to load, `done` runs before this function returns, so callers must be ready for
  // that.
  if (!link || !link->source || bucket <= 0 || urls.empty()) {
    attempt->finish(std::nullopt);
    return attempt->call;
  }
  attempt->link = std::move(link);
  attempt->urls = std::move(urls);
  attempt->bucket = bucket;
  // Calling the whole try off calls off the store's call in flight too.
  attempt->call.token()->onCancel([weak = std::weak_ptr<LearnArtTry>(attempt)] {
    // A shared pointer here would be a cycle, since the run owns the call whose token owns this
    // handler.
    if (auto a = weak.lock()) a->inFlight.cancel();
  });
  attempt->step();
  return attempt->call;
}

MarvaneMedia::SharedImage heldLearnArt(MVLearnArtLink* link, const std::vector<std::string>& urls,
                                       MarvaneMedia::Bucket bucket) {
  if (!link || !link->source) return nullptr;
  // A candidate whose held copy is not `atLeast` is passed over, so a later one can win.
  for (const auto& url : urls) {
    const auto held = link->source->cached(url, bucket);
    if (held.image && held.atLeast) return held.image;
  }
  return nullptr;
}

std::vector<std::string> presentURLs(const std::vector<std::optional<std::string>>& urls) {
  std::vector<std::string> out;
  for (const auto& url : urls)
    if (url && !url->empty()) out.push_back(*url);
  return out;
}

}  // namespace MarvaneLearn
