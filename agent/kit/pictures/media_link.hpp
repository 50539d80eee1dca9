#pragma once

// The kit's way to the process's one media store: what a remote picture asks of it, with
// every answer brought back to the interface thread. The program's entry makes one from the
// media side's parts and puts it in the environment of its views; a view without one never
// loads (it shows its placeholder) and decodes placeholders on the spot.
//
//   auto link = std::make_shared<MVMediaStore>(MVMediaStore::Parts{
//       .store = store, .memory = memory, .network = network, .placeholders = hashes,
//       .main = loop});
//   root.environment<mvMediaStore>(link)

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "agent/kit/pictures/media_retries.hpp"
#include "agent/media/media_store.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/media/thumb_hash_cache.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneDesign {

class MVMediaStore {
 public:
  struct Parts {
    MarvaneMedia::MediaStore& store;
    MarvaneMedia::MediaMemory& memory;
    MarvaneMedia::MediaNetwork& network;
    MarvaneMedia::ThumbHashCache& placeholders;
    platform::Executor& main;  // the interface thread
  };
  using Loaded = MarvaneMedia::MediaStore::Loaded;
  using Done = std::function<void(MarvaneMedia::MediaOutcome<Loaded>)>;

  explicit MVMediaStore(Parts parts) : parts_(parts) {}

  // The held image of that bucket or larger (atLeast), else the largest held; at once.
  struct Cached {
    MarvaneMedia::SharedImage image;
    bool atLeast = false;
  };
  Cached cached(const std::string& url, MarvaneMedia::Bucket bucket);
  // Memory, disk, then the network; `progress` may be called on any thread, `done` runs on
  // the interface thread.
  MarvaneMedia::MediaCall image(const std::string& url, MarvaneMedia::Bucket bucket,
                                MarvaneMedia::MediaPriority priority, bool original,
                                MarvaneMedia::Progress progress, Done done);
  // A still frame of the video, kept under "frame:" and its address; `done` on the interface
  // thread.
  void posterFrame(const std::string& url, MarvaneMedia::Bucket bucket, Done done);

  bool isConstrained() const { return parts_.network.isConstrained(); }
  bool isOnline() const { return parts_.network.isOnline(); }
  // Runs `resume` on the interface thread once the network is online, unless the call is
  // cancelled first.
  MarvaneMedia::MediaCall online(std::function<void()> resume);

  void pin(const std::string& url, MarvaneMedia::Bucket bucket);
  void unpin(const std::string& url, MarvaneMedia::Bucket bucket);

  // The decoded placeholder of a hash, when it was decoded before; never decodes.
  MarvaneMedia::SharedBitmap placeholder(const platform::Bytes& hash) const;
  // The placeholder, decoded away from the interface thread when needed; `done` runs on the
  // interface thread (with null when the hash does not decode).
  void decodePlaceholder(const platform::Bytes& hash,
                         std::function<void(MarvaneMedia::SharedBitmap)> done);
  // Decodes now on the calling thread when needed, and keeps it.
  MarvaneMedia::SharedBitmap decodeNow(const platform::Bytes& hash);

  MVMediaRetries& retries() { return retries_; }
  platform::Executor& main() { return parts_.main; }

 private:
  Parts parts_;
  MVMediaRetries retries_;
};

struct mvMediaStore {
  using Value = std::shared_ptr<MVMediaStore>;
  static Value defaultValue() { return nullptr; }
};

// People's pictures, one memory for the process, made by the agent's root beside the store.
struct mvPhotoMemory {
  using Value = std::shared_ptr<MarvaneMedia::PhotoMemory>;
  static Value defaultValue() { return nullptr; }
};

}  // namespace MarvaneDesign
