#include <png.h>

#include <cstring>
#include <memory>
#include <vector>

#include "agent/media/internal/format_reader.hpp"
#include "agent/media/internal/row_resampler.hpp"

namespace MarvaneMedia::internal {

namespace {

struct PngSource {
  platform::ByteView data;
  std::size_t at = 0;
};

void readFrom(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (source->data.size() - source->at < length) png_error(png, "read beyond end of data");
  std::memcpy(out, source->data.data() + source->at, length);
  source->at += length;
}

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}  // warnings are not fatal and not logged

// The read and info structures, destroyed whatever path leaves the decode. Errors jump back
// to the setjmp of the function that called libpng; everything the jump can skip lives here.
struct Reader {
  PngSource source;
  png_structp png = nullptr;
  png_infop info = nullptr;
  explicit Reader(platform::ByteView data) : source{data} {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

bool readInfo(Reader& r) {
  if (r.png == nullptr || r.info == nullptr) return false;
  if (setjmp(png_jmpbuf(r.png)) != 0) return false;
  png_set_read_fn(r.png, &r.source, readFrom);
  png_set_benign_errors(r.png, 1);
#if defined(PNG_IGNORE_ADLER32)
  // The image data's zlib checksum is not worked out: every chunk's CRC, which is checked,
  // already covers the same bytes, and the sum costs a pass over all of them.
  png_set_option(r.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(r.png, r.info);
  return true;
}

bool carriesAlpha(const Reader& r) {
  png_bytep trans = nullptr;
  int count = 0;
  png_color_16p colour = nullptr;
  return (png_get_color_type(r.png, r.info) & PNG_COLOR_MASK_ALPHA) != 0 ||
         (png_get_tRNS(r.png, r.info, &trans, &count, &colour) != 0 && count > 0);
}

// Chunks whose data the pixels do not use are skipped rather than kept: text and the like
// could otherwise grow without bound.
void skipUnusedChunks(png_structp png) {
  static constexpr png_byte kUsed[] = {
      'b', 'K', 'G', 'D', 0, 'c', 'H', 'R', 'M', 0, 'g', 'A', 'M', 'A', 0,
      'i', 'C', 'C', 'P', 0, 's', 'B', 'I', 'T', 0, 's', 'R', 'G', 'B', 0,
  };
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kUsed, sizeof kUsed / 5);
}

// The transformations libpng's simplified reader makes for 8-bit sRGB RGBA with straight
// alpha, in its order, so that every colour type, depth and gamma reads as it always has.
// Returns the number of passes; 0 on any error.
int transformToRgba(Reader& r, bool alpha) {
  if (setjmp(png_jmpbuf(r.png)) != 0) return 0;
  png_structp png = r.png;
  const bool sixteen = png_get_bit_depth(png, r.info) == 16;
  png_set_expand(png);
  if ((png_get_color_type(png, r.info) & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  // A 16-bit file without a gamma of its own is taken to be linear.
  png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, sixteen ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
  if (sixteen) png_set_scale_16(png);
  if (!alpha) png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
  skipUnusedChunks(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, r.info);
  return passes;
}

// Reads every pass of the picture into `rows` of `stride` bytes, one after another; false on
// any error.
bool readPasses(Reader& r, int passes, std::uint8_t* rows, std::size_t stride, int height) {
  if (setjmp(png_jmpbuf(r.png)) != 0) return false;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) png_read_row(r.png, rows + stride * y, nullptr);
  }
  return true;
}

bool readRow(Reader& r, std::uint8_t* row) {
  if (setjmp(png_jmpbuf(r.png)) != 0) return false;
  png_read_row(r.png, row, nullptr);
  return true;
}

class PngReader final : public FormatReader {
 public:
  explicit PngReader(platform::ByteView data) : r_(data) {}
  bool open() { return readInfo(r_); }

  Probe probe() const override {
    return {.width = png_get_image_width(r_.png, r_.info),
            .height = png_get_image_height(r_.png, r_.info),
            .orientation = 1};
  }

  PlanOutcome plan(std::int64_t, const DecodeLimits& limits) override {
    const Probe size = probe();
    const std::int64_t pixels = size.width * size.height;
    if (pixels > limits.maxStreamedPixels) return DecoderFailure::Kind::tooLarge;
    interlaced_ = png_get_interlace_type(r_.png, r_.info) != PNG_INTERLACE_NONE;
    // The passes of an interlaced picture fill the whole of it before any row is done.
    if (interlaced_ && pixels > limits.maxFramePixels) return DecoderFailure::Kind::tooLarge;
    // libpng keeps the row being inflated and the one before it, at up to 8 bytes a pixel.
    const auto row = rgbaBytes(size.width);
    const std::size_t held = 2 * (2 * row + 1) + (interlaced_ ? rgbaBytes(pixels) : row);
    return RowPlan{.width = static_cast<int>(size.width),
                   .height = static_cast<int>(size.height),
                   .heldBytes = held + kLibraryBytes};
  }

  bool read(RowResampler& rows) override {
    alpha_ = carriesAlpha(r_);
    const int passes = transformToRgba(r_, alpha_);
    const Probe size = probe();
    const auto stride = rgbaBytes(size.width);
    if (passes == 0 || png_get_rowbytes(r_.png, r_.info) != stride) return false;
    const auto height = static_cast<int>(size.height);
    if (interlaced_) {
      std::unique_ptr<std::uint8_t[]> whole(new std::uint8_t[stride * size.height]);
      if (!readPasses(r_, passes, whole.get(), stride, height)) return false;
      for (int y = 0; y < height; ++y) deliver(rows, whole.get() + stride * y, stride);
      return true;
    }
    std::vector<std::uint8_t> row(stride);
    for (int y = 0; y < height; ++y) {
      if (!readRow(r_, row.data())) return false;
      deliver(rows, row.data(), stride);
    }
    return true;
  }

  bool hasAlpha() const override { return alpha_; }

 private:
  void deliver(RowResampler& rows, std::uint8_t* row, std::size_t stride) const {
    if (alpha_) premultiply(row, stride);
    rows.push(row);
  }

  Reader r_;
  bool interlaced_ = false;
  bool alpha_ = false;
};

}  // namespace

std::unique_ptr<FormatReader> openPng(platform::ByteView data) {
  auto reader = std::make_unique<PngReader>(data);
  if (!reader->open()) return nullptr;
  return reader;
}

}  // namespace MarvaneMedia::internal
