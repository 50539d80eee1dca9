#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "agent/media/internal/format_reader.hpp"
#include "agent/media/internal/row_resampler.hpp"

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

// A file of several scans (progressive, or components sent apart) keeps every coefficient of
// the picture at its stored size until the last scan: two bytes each, for every block of
// every component, padded to whole MCUs.
std::size_t coefficientBytes(const jpeg_decompress_struct& info) {
  std::size_t bytes = 0;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    const auto padded = [](std::size_t blocks, int factor) {
      const auto f = static_cast<std::size_t>(std::max(factor, 1));
      return (blocks + f - 1) / f * f;
    };
    bytes += padded(component.width_in_blocks, component.h_samp_factor) *
             padded(component.height_in_blocks, component.v_samp_factor) * DCTSIZE2 * sizeof(JCOEF);
  }
  return bytes;
}

bool severalScans(const jpeg_decompress_struct& info) {
  return info.progressive_mode != 0 || info.comps_in_scan < info.num_components;
}

// Decodes every row through `row` (output_width × 4 bytes) into `rows`; false on any error.
// Nothing here has a destructor for the jump to skip.
bool readRows(Decompressor& d, std::vector<std::uint8_t>& row, RowResampler& rows, bool cmyk) {
  if (setjmp(d.error.jump) != 0) return false;
  jpeg_start_decompress(&d.info);
  if (static_cast<int>(d.info.output_width) != rows.sourceWidth() ||
      row.size() != static_cast<std::size_t>(d.info.output_width) * 4) {
    return false;
  }
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW line = row.data();
    jpeg_read_scanlines(&d.info, &line, 1);
    if (cmyk) {
      // Adobe writes CMYK inverted; the colour is what the ink leaves of white.
      for (std::size_t i = 0; i + 3 < row.size(); i += 4) {
        const unsigned k = row[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
          row[i + c] = static_cast<std::uint8_t>(row[i + c] * k / 255);
        row[i + 3] = 255;
      }
    }
    rows.push(row.data());
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

class JpegReader final : public FormatReader {
 public:
  JpegReader(platform::ByteView data, int orientation) : data_(data), orientation_(orientation) {}

  // The decoding header, read without the markers the probe kept.
  bool open() { return readHeader(*d_, data_, false); }

  Probe probe() const override {
    return {.width = d_->info.image_width,
            .height = d_->info.image_height,
            .orientation = orientation_};
  }

  PlanOutcome plan(std::int64_t longest, const DecodeLimits& limits) override {
    const std::int64_t width = d_->info.image_width;
    const std::int64_t height = d_->info.image_height;
    // The smallest eighth-step scale whose longest side still reaches the wanted one.
    const std::int64_t side = std::max(width, height);
    unsigned num = 8;
    for (unsigned n = 1; n <= 8; ++n) {
      if ((side * n + 7) / 8 >= longest) {
        num = n;
        break;
      }
    }
    cmyk_ = d_->info.jpeg_color_space == JCS_CMYK || d_->info.jpeg_color_space == JCS_YCCK;
    if (!configure(*d_, num, cmyk_)) return DecoderFailure::Kind::unreadable;
    const std::int64_t outWidth = d_->info.output_width;
    const std::int64_t outHeight = d_->info.output_height;
    if (outWidth <= 0 || outHeight <= 0) return DecoderFailure::Kind::unreadable;
    if (outWidth * outHeight > limits.maxStreamedPixels) return DecoderFailure::Kind::tooLarge;
    std::size_t coefficients = 0;
    if (severalScans(d_->info)) {
      if (width * height > limits.maxFramePixels) return DecoderFailure::Kind::tooLarge;
      coefficients = coefficientBytes(d_->info);
    }
    // The library's rows: each component's sample rows for an MCU row and its neighbours, then
    // the upsampled and converted rows; our own row beside them.
    const auto rowBytes = static_cast<std::size_t>(outWidth) * 4;
    const auto libraryRows = rowBytes * static_cast<std::size_t>(d_->info.num_components) *
                             static_cast<std::size_t>(d_->info.max_v_samp_factor) * DCTSIZE * 4;
    const std::size_t library = coefficients + libraryRows + kLibraryBytes;
    // libjpeg refuses, rather than holds, more than that for its whole-picture buffers.
    d_->info.mem->max_memory_to_use = static_cast<long>(library);
    return RowPlan{.width = static_cast<int>(outWidth),
                   .height = static_cast<int>(outHeight),
                   .heldBytes = library + rowBytes};
  }

  bool read(RowResampler& rows) override {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(rows.sourceWidth()) * 4);
    return readRows(*d_, row, rows, cmyk_);
  }
  bool hasAlpha() const override { return false; }

 private:
  platform::ByteView data_;
  int orientation_;
  std::unique_ptr<Decompressor> d_ = std::make_unique<Decompressor>();
  bool cmyk_ = false;
};

}  // namespace

std::unique_ptr<FormatReader> openJpeg(platform::ByteView data) {
  int orientation = 1;
  {
    auto probing = std::make_unique<Decompressor>();
    if (!readHeader(*probing, data, true)) return nullptr;
    orientation = orientationOf(probing->info);
  }
  auto reader = std::make_unique<JpegReader>(data, orientation);
  if (!reader->open()) return nullptr;
  return reader;
}

}  // namespace MarvaneMedia::internal
