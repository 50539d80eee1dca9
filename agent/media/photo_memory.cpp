#include "agent/media/photo_memory.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/media/decoder_failure.hpp"
#include "agent/media/image_decoder.hpp"
#include "agent/media/platform_drawing.hpp"

namespace MarvaneMedia {

// What the completions that outlive a call reach the memory through: cleared when it goes.
struct PhotoMemory::Shared {
  PhotoMemory* memory = nullptr;
};

namespace {

// The picture decoded at the smallest bucket that covers the kept size, then reduced to fit
// it; nothing when the body is no picture within the caps, or a reduction that was needed
// gave nothing.
SharedBitmap decodedPhoto(const platform::Bytes& body, double within, DecodeBudget& budget) {
  SharedImage decoded;
  try {
    decoded = MediaDecoder::decodeMemory(body, MediaBucket::covering(within), budget);
  } catch (const DecoderFailure&) {
    return nullptr;
  }
  const Bitmap& bitmap = decoded->bitmap();
  if (bitmap.width <= within && bitmap.height <= within) {
    return decoded->sharedBitmap();
  }
  return PlatformDrawing::downscaled(bitmap, {within, within});
}

}  // namespace

PhotoMemory::PhotoMemory(PhotoMemoryParts parts, PhotoMemoryLimits limits)
    : parts_(parts), limits_(limits), shared_(std::make_shared<Shared>(Shared{this})) {}

PhotoMemory::~PhotoMemory() { shared_->memory = nullptr; }

SharedBitmap PhotoMemory::cached(const std::string& url) {
  const auto found = index_.find(url);
  if (found == index_.end()) {
    return nullptr;
  }
  order_.splice(order_.begin(), order_, found->second);
  return found->second->second;
}

void PhotoMemory::keep(const std::string& url, SharedBitmap picture) {
  if (const auto found = index_.find(url); found != index_.end()) {
    bytes_ -= found->second->second->cost();
    order_.erase(found->second);
    index_.erase(found);
  }
  if (picture->cost() > limits_.bytes || limits_.count == 0) {
    return;
  }
  bytes_ += picture->cost();
  order_.emplace_front(url, std::move(picture));
  index_[url] = order_.begin();
  while (order_.size() > limits_.count || bytes_ > limits_.bytes) {
    bytes_ -= order_.back().second->cost();
    index_.erase(order_.back().first);
    order_.pop_back();
  }
}

MediaCall PhotoMemory::image(const std::string& url, double side, Completion done) {
  MediaCall call;
  platform::Executor& main = parts_.main;
  if (SharedBitmap held = cached(url)) {
    main.post([done = std::move(done), held = std::move(held)] { done(held); });
    return call;
  }
  if (!std::isfinite(side) || side <= 0) {
    main.post([done = std::move(done)] { done(nullptr); });
    return call;
  }
  const double within = std::ceil(std::min(side, kLargestSide) * kDensity);
  platform::http::Request request;
  request.url = url;
  request.timeoutSeconds = limits_.timeoutSeconds;
  request.maxResponseBytes = limits_.maxBodyBytes;
  // Runs on the HTTP layer's thread, then on the background executor, then on the interface
  // thread; the memory is looked up again there, as it may be gone.
  auto finish = [weak = std::weak_ptr<Shared>(shared_), url, done = std::move(done),
                 &main](SharedBitmap picture) mutable {
    main.post([weak, url = std::move(url), done = std::move(done), picture = std::move(picture)] {
      const auto shared = weak.lock();
      if (picture && shared && shared->memory != nullptr) {
        shared->memory->keep(url, picture);
      }
      done(picture);
    });
  };
  auto& background = parts_.background;
  auto& budget = parts_.decodeBudget;
  const auto id =
      parts_.http.send(std::move(request), [finish = std::move(finish), within, &background,
                                            &budget](platform::http::Result result) mutable {
        auto* response = std::get_if<platform::http::Response>(&result);
        if (response == nullptr || response->status >= 400) {
          finish(nullptr);
          return;
        }
        background.post([finish = std::move(finish), body = std::move(response->body), within,
                         &budget]() mutable { finish(decodedPhoto(body, within, budget)); });
      });
  call.token()->onCancel([&http = parts_.http, id] { http.cancel(id); });
  return call;
}

}  // namespace MarvaneMedia
