/*
 * Shrinks bitmaps and encodes them as JPEG with libjpeg, after refusing a bitmap whose size,
 * stride and pixel buffer disagree. A reduction packs the rows into a RawImage, has it resized and
 * moves the result into a new bitmap. For JPEG, a Compressor owns the library's state and output
 * while compress feeds it rows; a library error jumps back into compress, and jpegData then gives
 * nothing.
 */
#include "agent/media/platform_drawing.hpp"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "agent/media/internal/raw_image.hpp"

namespace MarvaneMedia::PlatformDrawing {

namespace {

// The library hands onError a pointer to the manager alone, which is cast to the whole struct, so
// manager has to stay the first member.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// The standard error_exit ends the process, and a replacement must not return to the library,
// hence the jump.
[[noreturn]] void onError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

struct Compressor {
  jpeg_compress_struct info{};
  ErrorJump error{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  Compressor() {
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onError;
  }
  ~Compressor() {
    jpeg_destroy_compress(&info);
    std::free(buffer);
  }
};

bool compress(Compressor& c, const Bitmap& bitmap, int quality) {
  // Set before the first library call, since an error there lands here. The jump runs no
  // destructors, so what needs releasing lives in the caller's Compressor.
  if (setjmp(c.error.jump) != 0) return false;
  jpeg_create_compress(&c.info);
  jpeg_mem_dest(&c.info, &c.buffer, &c.size);
  c.info.image_width = static_cast<JDIMENSION>(bitmap.width);
  c.info.image_height = static_cast<JDIMENSION>(bitmap.height);
  c.info.input_components = 4;
  c.info.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&c.info);
  jpeg_set_quality(&c.info, quality, TRUE);
  jpeg_start_compress(&c.info, TRUE);
  while (c.info.next_scanline < c.info.image_height) {
    auto* row =
        const_cast<JSAMPLE*>(bitmap.pixels.data() + bitmap.bytesPerRow * c.info.next_scanline);
    jpeg_write_scanlines(&c.info, &row, 1);
  }
  jpeg_finish_compress(&c.info);
  return true;
}

bool usable(const Bitmap& bitmap) {
  return bitmap.width > 0 && bitmap.height > 0 &&
         bitmap.bytesPerRow >= static_cast<std::size_t>(bitmap.width) * 4 &&
         bitmap.pixels.size() >= bitmap.bytesPerRow * static_cast<std::size_t>(bitmap.height);
}

}  // namespace

PixelSize pointSize(const Bitmap& bitmap) {
  return {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
}

SharedBitmap downscaled(const Bitmap& bitmap, PixelSize within) {
  if (!usable(bitmap)) return nullptr;
  if (!std::isfinite(within.width) || !std::isfinite(within.height) || !(within.width > 0) ||
      !(within.height > 0)) {
    return nullptr;
  }
  // The tighter side decides, and 1.0 prevents enlargement: 5000×10 within 100×100 gives 0.02, so
  // the width is 100 and the height, 0.2, truncates to 0 and is raised to 1.
  const double scale = std::min({within.width / bitmap.width, within.height / bitmap.height, 1.0});
  const int width = std::max(1, static_cast<int>(bitmap.width * scale));
  const int height = std::max(1, static_cast<int>(bitmap.height * scale));
  internal::RawImage raw{bitmap.width, bitmap.height, bitmap.hasAlpha(), {}};
  raw.rgba.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = bitmap.pixels.data() + bitmap.bytesPerRow * static_cast<std::size_t>(y);
    // Takes width * 4 bytes of each row, leaving out any padding that bytesPerRow includes.
    raw.rgba.insert(raw.rgba.end(), row, row + static_cast<std::size_t>(bitmap.width) * 4);
  }
  internal::RawImage small = internal::resized(raw, width, height);
  auto out = std::make_shared<Bitmap>();
  out->width = width;
  out->height = height;
  out->bytesPerRow = static_cast<std::size_t>(width) * 4;
  out->alpha = bitmap.hasAlpha() ? BitmapAlpha::premultipliedLast : BitmapAlpha::noneSkipLast;
  out->pixels = std::move(small.rgba);
  return out;
}

void downscaled(SharedBitmap bitmap, PixelSize within, platform::Executor& background,
                std::function<void(SharedBitmap)> completion) {
  background.post([bitmap = std::move(bitmap), within, completion = std::move(completion)] {
    completion(bitmap ? downscaled(*bitmap, within) : nullptr);
  });
}

std::optional<platform::Bytes> jpegData(const Bitmap& bitmap, double quality) {
  if (!usable(bitmap) || std::isnan(quality)) return std::nullopt;
  // NaN is refused above because clamp would pass it through. 0.82 becomes 82; 0.001 rounds to 0,
  // which the call below raises to 1.
  const int percent = static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100));
  auto compressor = std::make_unique<Compressor>();
  if (!compress(*compressor, bitmap, std::max(1, percent))) return std::nullopt;
  if (compressor->buffer == nullptr || compressor->size == 0) return std::nullopt;
  return platform::Bytes(compressor->buffer, compressor->buffer + compressor->size);
}

}  // namespace MarvaneMedia::PlatformDrawing
