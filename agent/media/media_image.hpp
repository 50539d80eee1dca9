#pragma once

#include <cstddef>
#include <memory>

#include "agent/media/bitmap.hpp"
#include "agent/media/media_keys.hpp"

namespace MarvaneMedia {

// A width and a height in pixels.
struct PixelSize {
  double width = 0;
  double height = 0;

  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A decoded picture as the store hands it out: shared and immutable, alive as long as its last
// holder. The bitmap measures one point per pixel when drawn.
class MediaImage {
 public:
  // fileSize: the source's pixel size as shown (turned for orientations 5 to 8), before any
  // downsampling.
  MediaImage(SharedBitmap bitmap, Bucket bucket, PixelSize fileSize);

  const Bitmap& bitmap() const { return *bitmap_; }
  const SharedBitmap& sharedBitmap() const { return bitmap_; }
  Bucket bucket() const { return bucket_; }
  PixelSize fileSize() const { return fileSize_; }
  bool hasAlpha() const { return hasAlpha_; }

  // Bytes per row times height: what the memory cache charges.
  std::size_t cost() const { return bitmap_->cost(); }
  PixelSize pixelSize() const {
    return {static_cast<double>(bitmap_->width), static_cast<double>(bitmap_->height)};
  }

 private:
  SharedBitmap bitmap_;
  Bucket bucket_;
  PixelSize fileSize_;
  bool hasAlpha_;
};

using SharedImage = std::shared_ptr<const MediaImage>;

}  // namespace MarvaneMedia
