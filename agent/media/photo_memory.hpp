#pragma once

// People's pictures (profile photos) in memory, shared by every face that shows one. The
// agent's root makes one and hands it down the environment (mvPhotoMemory); a view asks
// whether a picture is held now, so its first frame can show it, and else asks for it:
//
//   if (auto held = photos.cached(url)) show(held);
//   auto call = photos.image(url, 44, [](MarvaneMedia::SharedBitmap picture) { ... });
//   call.cancel();   // while it waits for the network: nothing comes back and nothing is kept
//
// An address comes from other people's profile data, so a picture is fetched only over https
// through the HTTP layer, with a body cap; it is decoded within the process's decode budget at
// the smallest bucket that covers three times the side, reduced to fit 3 × side off the
// interface thread, and kept in a memory bounded by count and by bytes, the least recently
// used out first. Nothing is reported: a caller gets a picture or nothing, and nothing is kept
// for a failure, so the next request tries again. Requests are not merged.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "agent/media/bitmap.hpp"
#include "agent/media/cancel_token.hpp"
#include "agent/media/decode_budget.hpp"
#include "platform/http/http_client.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneMedia {

struct PhotoMemoryParts {
  platform::http::HttpClient& http;
  DecodeBudget& decodeBudget;
  // The interface thread: every call and every completion.
  platform::Executor& main;
  // Where decoding and reduction run.
  platform::Executor& background;
};

struct PhotoMemoryLimits {
  std::size_t count = 60;
  std::size_t bytes = 24 * 1024 * 1024;
  std::size_t maxBodyBytes = 8 * 1024 * 1024;
  double timeoutSeconds = 60;
};

class PhotoMemory {
 public:
  // Pixels per point of a kept picture, on every screen.
  static constexpr double kDensity = 3;
  // The largest side asked for; a larger one is served at this side.
  static constexpr double kLargestSide = 640;

  using Completion = std::function<void(SharedBitmap)>;

  PhotoMemory(PhotoMemoryParts parts, PhotoMemoryLimits limits = {});
  ~PhotoMemory();
  PhotoMemory(const PhotoMemory&) = delete;
  PhotoMemory& operator=(const PhotoMemory&) = delete;

  // The picture held for the address, or nothing; never loads. A hit counts as a use.
  SharedBitmap cached(const std::string& url);
  // The picture for the address shown `side` points wide: at once from memory, else fetched,
  // decoded, reduced and kept. `done` runs once on the interface thread, with nothing when the
  // address is not https, the fetch fails or is cancelled while it waits for the network, the
  // status is 400 or above, or the body is no picture within the caps. A call cancelled after
  // the fetch still keeps and returns the picture.
  MediaCall image(const std::string& url, double side, Completion done);

  std::size_t count() const { return order_.size(); }
  std::size_t bytes() const { return bytes_; }

  struct Shared;

 private:
  void keep(const std::string& url, SharedBitmap picture);

  PhotoMemoryParts parts_;
  PhotoMemoryLimits limits_;
  // Most recently used first.
  std::list<std::pair<std::string, SharedBitmap>> order_;
  std::map<std::string, std::list<std::pair<std::string, SharedBitmap>>::iterator> index_;
  std::size_t bytes_ = 0;
  std::shared_ptr<Shared> shared_;
};

}  // namespace MarvaneMedia
