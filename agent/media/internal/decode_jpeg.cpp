#include <csetjmp>
#include <cstdio>
#include <memory>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "agent/media/internal/raw_image.hpp"

namespace MarvaneMedia::internal {

namespace {

// A progressive file may carry thousands of tiny scans that cost a full pass each; real
// pictures use about ten.
constexpr int kMaxScans = 300;

struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr, int) {}  // warnings are not fatal and not logged

void onProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->is_decompressor && decompress->input_scan_number > kMaxScans) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
  }
}

// The decompressor with every hook set; destroyed whatever path leaves the decode.
struct Decompressor {
  jpeg_decompress_struct info{};
  ErrorJump error{};
  jpeg_progress_mgr progress{};
  Decompressor() {
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onError;
    error.manager.emit_message = onMessage;
    progress.progress_monitor = onProgress;
  }
  ~Decompressor() { jpeg_destroy_decompress(&info); }
};

int orientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
    if (marker->marker == JPEG_APP0 + 1) {
      const int found = exifOrientation({marker->data, marker->data_length});
      if (found != 1) return found;
    }
  }
  return 1;
}

// Reads the header; false on any error. Everything the jump can skip lives in `d`.
bool readHeader(Decompressor& d, platform::ByteView data, bool withMarkers) {
  if (setjmp(d.error.jump) != 0) return false;
  jpeg_create_decompress(&d.info);
  d.info.progress = &d.progress;
  jpeg_mem_src(&d.info, data.data(), static_cast<unsigned long>(data.size()));
  if (withMarkers) jpeg_save_markers(&d.info, JPEG_APP0 + 1, 0xFFFF);
  return jpeg_read_header(&d.info, TRUE) == JPEG_HEADER_OK;
}

// Sets the output scale and colours and computes the output size; false on any error.
bool configure(Decompressor& d, unsigned num, bool cmyk) {
  if (setjmp(d.error.jump) != 0) return false;
  d.info.scale_num = num;
  d.info.scale_denom = 8;
  d.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  d.info.dct_method = JDCT_ISLOW;
  jpeg_calc_output_dimensions(&d.info);
  return true;
}

// Decodes into `out`, already sized by the caller; false on any error.
bool readPixels(Decompressor& d, RawImage& out, bool cmyk) {
  if (setjmp(d.error.jump) != 0) return false;
  jpeg_start_decompress(&d.info);
  if (static_cast<int>(d.info.output_width) != out.width ||
      static_cast<int>(d.info.output_height) != out.height) {
    return false;
  }
  const std::size_t stride = static_cast<std::size_t>(out.width) * 4;
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = out.rgba.data() + stride * d.info.output_scanline;
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
  if (cmyk) {
    // Adobe writes CMYK inverted; the colour is what the ink leaves of white.
    for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
      const unsigned k = out.rgba[i + 3];
      for (std::size_t c = 0; c < 3; ++c)
        out.rgba[i + c] = static_cast<std::uint8_t>(out.rgba[i + c] * k / 255);
      out.rgba[i + 3] = 255;
    }
  }
  return true;
}

}  // namespace

std::optional<Probe> probeJpeg(platform::ByteView data) {
  auto d = std::make_unique<Decompressor>();
  if (!readHeader(*d, data, true)) return std::nullopt;
  return Probe{d->info.image_width, d->info.image_height, orientationOf(d->info)};
}

std::optional<RawImage> decodeJpeg(platform::ByteView data, std::int64_t longest,
                                   const DecodeLimits& limits) {
  auto d = std::make_unique<Decompressor>();
  if (!readHeader(*d, data, false)) return std::nullopt;
  const std::int64_t width = d->info.image_width;
  const std::int64_t height = d->info.image_height;
  if (!withinLimits(width, height, limits)) return std::nullopt;
  // The smallest eighth-step scale whose longest side still reaches the wanted one.
  const std::int64_t side = std::max(width, height);
  unsigned num = 8;
  for (unsigned n = 1; n <= 8; ++n) {
    if ((side * n + 7) / 8 >= longest) {
      num = n;
      break;
    }
  }
  const bool cmyk = d->info.jpeg_color_space == JCS_CMYK || d->info.jpeg_color_space == JCS_YCCK;
  if (!configure(*d, num, cmyk)) return std::nullopt;
  const std::int64_t outWidth = d->info.output_width;
  const std::int64_t outHeight = d->info.output_height;
  if (outWidth <= 0 || outHeight <= 0 || outWidth * outHeight > limits.maxWorkingPixels) {
    return std::nullopt;
  }
  RawImage out{static_cast<int>(outWidth), static_cast<int>(outHeight), false, {}};
  out.rgba.resize(static_cast<std::size_t>(outWidth * outHeight * 4));
  if (!readPixels(*d, out, cmyk)) return std::nullopt;
  return out;
}

}  // namespace MarvaneMedia::internal
