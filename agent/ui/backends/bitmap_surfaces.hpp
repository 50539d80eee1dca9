#pragma once

// Decoded bitmaps as Cairo image surfaces, converted once and kept for as long as the bitmap
// lives, so that a picture shown frame after frame is not converted again each frame.

#include <memory>
#include <unordered_map>

#include "agent/media/bitmap.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace ui::backends {

class BitmapSurfaces {
 public:
  BitmapSurfaces() = default;
  ~BitmapSurfaces();
  BitmapSurfaces(const BitmapSurfaces&) = delete;
  BitmapSurfaces& operator=(const BitmapSurfaces&) = delete;

  // The surface of `bitmap` (owned by this cache), or null when it holds no pixels or its
  // rows are shorter than its width says.
  cairo_surface_t* surfaceFor(const MarvaneMedia::SharedBitmap& bitmap);
  // Drops the surfaces of bitmaps that no one holds any more.
  void forgetReleased();
  std::size_t count() const { return held_.size(); }

 private:
  struct Held {
    std::weak_ptr<const MarvaneMedia::Bitmap> bitmap;
    cairo_surface_t* surface = nullptr;
  };
  std::unordered_map<const MarvaneMedia::Bitmap*, Held> held_;
};

}  // namespace ui::backends
