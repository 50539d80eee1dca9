#pragma once

// Conversions between decoded bitmaps, their sizes and JPEG bytes:
//
//   auto smaller = PlatformDrawing::downscaled(bitmap, {1200, 1200});   // 4000×3000 → 1200×900
//   auto jpeg = PlatformDrawing::jpegData(*smaller, 0.82);
//
// The colour and font conversions that sit beside these (hexadecimal colours, light and dark
// pairs, sRGB components, line heights) belong to the interface layer's colour and text
// values, which the kit already uses.

#include <functional>
#include <optional>

#include "agent/media/bitmap.hpp"
#include "agent/media/media_image.hpp"
#include "platform/core/bytes.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneMedia::PlatformDrawing {

// How much larger than shown the mascot's animation is laid out before it is scaled back.
inline constexpr double renderScale = 2.0;

// The size a bitmap measures when drawn: one point per pixel, whatever the screen's scale.
PixelSize pointSize(const Bitmap& bitmap);

// The bitmap scaled to fit within the size in pixels, never enlarged, each side at least 1;
// nothing for an empty bitmap or limits that are not finite and positive.
SharedBitmap downscaled(const Bitmap& bitmap, PixelSize within);
// The same off the caller's thread: the work runs on `background`, and so does the completion.
void downscaled(SharedBitmap bitmap, PixelSize within, platform::Executor& background,
                std::function<void(SharedBitmap)> completion);

// Baseline JPEG bytes at a quality from 0 to 1; alpha is dropped (premultiplied colour, that
// is the picture over black). Nothing for an empty bitmap.
std::optional<platform::Bytes> jpegData(const Bitmap& bitmap, double quality);

}  // namespace MarvaneMedia::PlatformDrawing
