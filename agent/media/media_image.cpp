/*
 * Refuses a null bitmap before reading its alpha flag, so the accessors can dereference the
 * pointer without a test.
 */
#include "agent/media/media_image.hpp"

#include <stdexcept>
#include <utility>

namespace MarvaneMedia {

MediaImage::MediaImage(SharedBitmap bitmap, Bucket bucket, PixelSize fileSize)
    : bitmap_(std::move(bitmap)), bucket_(bucket), fileSize_(fileSize), hasAlpha_(false) {
  if (!bitmap_) throw std::invalid_argument("a media image needs a bitmap");
  hasAlpha_ = bitmap_->hasAlpha();
}

}  // namespace MarvaneMedia
