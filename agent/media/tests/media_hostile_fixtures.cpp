// Small files that declare far more pixels than they carry, as a hostile server would send them.
#include <cstdio>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "agent/media/tests/media_fixtures.hpp"

namespace MarvaneMedia::testing {

namespace {

void putLittle(platform::Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putText(platform::Bytes& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

// A RIFF chunk: its four-letter name, its size, its payload padded to an even length.
void putChunk(platform::Bytes& out, std::string_view name, const platform::Bytes& payload) {
  putText(out, name);
  putLittle(out, static_cast<std::uint32_t>(payload.size()), 4);
  out.insert(out.end(), payload.begin(), payload.end());
  if (payload.size() % 2 != 0) out.push_back(0);
}

// Bits written least significant first, as the lossless WebP bitstream reads them.
class BitWriter {
 public:
  void put(std::uint32_t value, int bits) {
    for (int i = 0; i < bits; ++i) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1U) bytes_.back() |= static_cast<std::uint8_t>(1U << (used_ % 8));
      ++used_;
    }
  }
  const platform::Bytes& bytes() const { return bytes_; }

 private:
  platform::Bytes bytes_;
  int used_ = 0;
};

// A lossless bitstream of one opaque black: every prefix code has a single symbol, so its
// pixels cost no bits at all and a few bytes declare up to 16384 × 16384 of them.
platform::Bytes oneColourLossless(int width, int height) {
  BitWriter bits;
  bits.put(0x2F, 8);  // signature
  bits.put(static_cast<std::uint32_t>(width - 1), 14);
  bits.put(static_cast<std::uint32_t>(height - 1), 14);
  bits.put(0, 1);  // no alpha
  bits.put(0, 3);  // version
  bits.put(0, 1);  // no transform
  bits.put(0, 1);  // no colour cache
  bits.put(0, 1);  // one prefix code group
  const std::array<std::pair<std::uint32_t, bool>, 5> symbols{
      {{0, false},
       {0, false},
       {0, false},
       {255, true},
       {0, false}}};  // green red blue alpha distance
  for (const auto& [symbol, eightBits] : symbols) {
    bits.put(1, 1);  // simple code
    bits.put(0, 1);  // of one symbol
    bits.put(eightBits ? 1 : 0, 1);
    bits.put(symbol, eightBits ? 8 : 1);
  }
  return bits.bytes();
}

}  // namespace

platform::Bytes progressiveJpegDeclaring(int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  constexpr int kSide = 16;
  info.image_width = kSide;
  info.image_height = kSide;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  for (int c = 0; c < 3; ++c) {  // full-size chroma: six bytes of coefficients a pixel
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::array<JSAMPLE, kSide * 3> row{};
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  platform::Bytes out(buffer, buffer + size);
  std::free(buffer);
  // The frame header (SOF2): marker, length, precision, then height and width.
  for (std::size_t i = 0; i + 8 < out.size(); ++i) {
    if (out[i] == 0xFF && out[i + 1] == 0xC2) {
      out[i + 5] = static_cast<std::uint8_t>(height >> 8);
      out[i + 6] = static_cast<std::uint8_t>(height & 0xFF);
      out[i + 7] = static_cast<std::uint8_t>(width >> 8);
      out[i + 8] = static_cast<std::uint8_t>(width & 0xFF);
      return out;
    }
  }
  throw std::runtime_error("no progressive frame header");
}

platform::Bytes animatedWebpOf(int width, int height, int frames) {
  platform::Bytes body;
  putText(body, "WEBP");
  platform::Bytes header;
  header.push_back(0x02);  // animation
  putLittle(header, 0, 3);
  putLittle(header, static_cast<std::uint32_t>(width - 1), 3);
  putLittle(header, static_cast<std::uint32_t>(height - 1), 3);
  putChunk(body, "VP8X", header);
  platform::Bytes animation;
  putLittle(animation, 0, 4);  // background
  putLittle(animation, 0, 2);  // loop for ever
  putChunk(body, "ANIM", animation);
  platform::Bytes image;
  putChunk(image, "VP8L", oneColourLossless(width, height));
  for (int i = 0; i < frames; ++i) {
    platform::Bytes frame;
    putLittle(frame, 0, 3);  // x / 2
    putLittle(frame, 0, 3);  // y / 2
    putLittle(frame, static_cast<std::uint32_t>(width - 1), 3);
    putLittle(frame, static_cast<std::uint32_t>(height - 1), 3);
    putLittle(frame, 100, 3);  // duration
    frame.push_back(0);        // blend, do not dispose
    frame.insert(frame.end(), image.begin(), image.end());
    putChunk(body, "ANMF", frame);
  }
  platform::Bytes out;
  putText(out, "RIFF");
  putLittle(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

platform::Bytes gifDeclaring(int width, int height, int frames) {
  platform::Bytes out;
  putText(out, "GIF89a");
  putLittle(out, static_cast<std::uint32_t>(width), 2);
  putLittle(out, static_cast<std::uint32_t>(height), 2);
  out.insert(out.end(), {0x80, 0, 0});  // a global colour table of two entries
  out.insert(out.end(), {0, 0, 0, 255, 255, 255});
  for (int i = 0; i < frames; ++i) {
    out.push_back(0x2C);  // image descriptor: the whole screen
    putLittle(out, 0, 2);
    putLittle(out, 0, 2);
    putLittle(out, static_cast<std::uint32_t>(width), 2);
    putLittle(out, static_cast<std::uint32_t>(height), 2);
    out.push_back(0);
    // Two-bit codes: clear, then the end of the data long before the frame is filled.
    out.insert(out.end(), {2, 1, 0x2C, 0});
  }
  out.push_back(0x3B);
  return out;
}

platform::Bytes pngShaped(const PngShape& shape, int width, int height) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  platform::Bytes out;
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png");
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t length) {
        auto* bytes = static_cast<platform::Bytes*>(png_get_io_ptr(p));
        bytes->insert(bytes->end(), data, data + length);
      },
      nullptr);
  png_set_compression_level(png, 9);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               shape.depth, shape.colourType,
               shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  // Deterministic noise, so that every sample value and palette index turns up.
  std::uint32_t state = 7;
  const auto noise = [&state] {
    state = state * 1103515245U + 12345U;
    return static_cast<std::uint8_t>(state >> 16);
  };
  const int entries = 1 << std::min(shape.depth, 8);
  std::vector<png_color> palette(static_cast<std::size_t>(entries));
  for (auto& colour : palette) colour = {noise(), noise(), noise()};
  std::vector<png_byte> alphas(static_cast<std::size_t>(entries));
  for (auto& alpha : alphas) alpha = noise();
  if (shape.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), entries);
  if (shape.transparency) {
    png_color_16 key{};  // a grey or colour key of zero
    const bool indexed = shape.colourType == PNG_COLOR_TYPE_PALETTE;
    png_set_tRNS(png, info, alphas.data(), indexed ? entries : 0, &key);
  }
  if (shape.gamma != 0) png_set_gAMA(png, info, shape.gamma);
  png_write_info(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  // Noise with runs of zeros (which a key makes transparent), or zeros alone; one zero row
  // serves every row of a flat picture.
  std::vector<std::vector<png_byte>> rows(shape.flat ? 1 : static_cast<std::size_t>(height),
                                          std::vector<png_byte>(rowBytes, 0));
  for (auto& row : rows) {
    for (auto& byte : row) byte = shape.flat ? 0 : (noise() & (noise() < 40 ? 0 : 0xFF));
  }
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) png_write_row(png, rows[shape.flat ? 0 : y].data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

platform::Bytes flatPngOf(int width, int height, bool interlaced) {
  return pngShaped({.interlaced = interlaced, .flat = true}, width, height);
}

}  // namespace MarvaneMedia::testing
