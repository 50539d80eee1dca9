#pragma once

// How the lesson art and banners reach pictures: what they ask of the media store (a seam, so
// the loader can be driven by a scripted store), the addresses found never to work, and the
// loader that tries a lesson's candidate addresses in turn.
//
//   auto link = std::make_shared<MVLearnArtLink>(MVLearnStoreSource::over(mediaStore));
//   root.environment<mvLearnArt>(link);            // made once by the agent's root
//   loadLearnArt(*link, urls, 640, token.guard-ed done);
//
// An address is remembered as dead when the store finds its bytes unreadable or its server
// answers 4xx, except 408 and 429: a slow or busy server is asked again, like a 5xx. The memory
// keeps the latest kMaxDead addresses, so it cannot grow without end.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "agent/media/cancel_token.hpp"
#include "agent/media/media_error.hpp"
#include "agent/media/media_image.hpp"
#include "agent/media/media_keys.hpp"

namespace MarvaneDesign {
class MVMediaStore;
}

namespace MarvaneLearn {

// What the learning pictures ask of the media store.
class MVLearnArtSource {
 public:
  struct Held {
    MarvaneMedia::SharedImage image;
    bool atLeast = false;  // the held bucket is at least the one asked for
  };
  struct Loaded {
    MarvaneMedia::SharedImage image;
    MarvaneMedia::MediaOrigin origin = MarvaneMedia::MediaOrigin::network;
  };
  using Done = std::function<void(MarvaneMedia::MediaOutcome<Loaded>)>;

  virtual ~MVLearnArtSource() = default;
  // The memory cache alone, at once.
  virtual Held cached(const std::string& url, MarvaneMedia::Bucket bucket) = 0;
  // Memory, disk, then the network at the visible priority; `done` on the interface thread.
  virtual MarvaneMedia::MediaCall image(const std::string& url, MarvaneMedia::Bucket bucket,
                                        Done done) = 0;
};

// The source over the kit's media store.
class MVLearnStoreSource final : public MVLearnArtSource {
 public:
  explicit MVLearnStoreSource(std::shared_ptr<MarvaneDesign::MVMediaStore> store)
      : store_(std::move(store)) {}
  Held cached(const std::string& url, MarvaneMedia::Bucket bucket) override;
  MarvaneMedia::MediaCall image(const std::string& url, MarvaneMedia::Bucket bucket,
                                Done done) override;

 private:
  std::shared_ptr<MarvaneDesign::MVMediaStore> store_;
};

// Addresses that can never give a picture, the latest kMaxDead of them.
class MVLearnDeadURLs {
 public:
  static constexpr std::size_t kMaxDead = 1000;
  bool contains(const std::string& url) const { return set_.count(url) > 0; }
  void add(const std::string& url);
  std::size_t size() const { return set_.size(); }

 private:
  std::deque<std::string> order_;
  std::unordered_set<std::string> set_;
};

// Whether a failure marks its address dead for the rest of the process.
bool marksDead(const MarvaneMedia::MediaError& error);

struct MVLearnArtLink {
  std::shared_ptr<MVLearnArtSource> source;
  MVLearnDeadURLs dead{};
};

// The one link of the agent's tree; without one, pictures never load and the placeholders stay.
struct mvLearnArt {
  using Value = std::shared_ptr<MVLearnArtLink>;
  static Value defaultValue() { return nullptr; }
};

struct MVLearnArtFound {
  MarvaneMedia::SharedImage image;
  bool fromMemory = false;
};

// Tries the addresses in order, skipping dead ones, and calls `done` once: with the first
// picture, or with nothing when the list or the bucket is empty, the addresses run out, or a
// failure that is not the address's own fault (5xx, 408, 429, no connection, cancellation)
// ends the try. Cancelling the call stops it; `done` is then not called.
MarvaneMedia::MediaCall loadLearnArt(std::shared_ptr<MVLearnArtLink> link,
                                     std::vector<std::string> urls, MarvaneMedia::Bucket bucket,
                                     std::function<void(std::optional<MVLearnArtFound>)> done);

// The first picture held in memory at the bucket or larger, for a first frame without a fade.
MarvaneMedia::SharedImage heldLearnArt(MVLearnArtLink* link, const std::vector<std::string>& urls,
                                       MarvaneMedia::Bucket bucket);

// The candidate addresses as given, absent and empty ones dropped, order kept.
std::vector<std::string> presentURLs(const std::vector<std::optional<std::string>>& urls);

}  // namespace MarvaneLearn
