/*
 * Turns a ThumbHash of a few bytes into a small picture at most 32 pixels on its longer side. The
 * header gives each channel's average and scale, and the nibbles after it give cosine
 * coefficients, which decode sums for every pixel before converting to RGB. The ratio and the
 * average colour need the header alone. The public functions refuse fewer than five bytes; past
 * that check, missing bytes read as 0. The bitmap from image is premultiplied, the pixels from
 * decode are not.
 */
#include "agent/media/thumb_hash.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MarvaneMedia::ThumbHash {

namespace {

// The hash's bytes, with every byte past the end read as 0.
struct Reader {
  platform::ByteView bytes;
  std::uint32_t at(std::size_t index) const { return index < bytes.size() ? bytes[index] : 0U; }
};

// The Dc fields are channel averages, l and alpha from 0 to 1, p and q from -1 to 1. The Scale
// fields multiply the coefficients, and lx and ly say how many of them l has along each axis.
struct Header {
  double lDc, pDc, qDc, lScale, pScale, qScale, aDc, aScale;
  bool hasAlpha, landscape;
  int lx, ly;
};

Header readHeader(const Reader& hash) {
  // The bytes are joined with the lowest first: 0x9D, 0x45, 0x23 become 0x23459D, whose low six
  // bits are 29, so l averages 29 / 63.
  const std::uint32_t header24 = hash.at(0) | (hash.at(1) << 8) | (hash.at(2) << 16);
  const std::uint32_t header16 = hash.at(3) | (hash.at(4) << 8);
  Header h{};
  h.lDc = (header24 & 63) / 63.0;
  h.pDc = ((header24 >> 6) & 63) / 31.5 - 1;
  h.qDc = ((header24 >> 12) & 63) / 31.5 - 1;
  h.lScale = ((header24 >> 18) & 31) / 31.0;
  h.hasAlpha = (header24 >> 23) != 0;
  h.pScale = ((header16 >> 3) & 63) / 63.0;
  h.qScale = ((header16 >> 9) & 63) / 63.0;
  h.landscape = (header16 >> 15) != 0;
  const int shorter = static_cast<int>(header16 & 7);
  const int longer = h.hasAlpha ? 5 : 7;
  // At least 3 are used even when the header says fewer, so the raw count behind aspectRatio
  // cannot be recovered from lx and ly.
  h.lx = std::max(3, h.landscape ? longer : shorter);
  h.ly = std::max(3, h.landscape ? shorter : longer);
  // Only with the alpha flag does byte 5 hold alpha; otherwise it is the first byte of
  // coefficients, and decode leaves aScale unused.
  h.aDc = h.hasAlpha ? (hash.at(5) & 15) / 15.0 : 1.0;
  h.aScale = (hash.at(5) >> 4) / 15.0;
  return h;
}

// The AC coefficients of one channel, read as nibbles in the reference order.
std::vector<double> readChannel(const Reader& hash, std::size_t start, std::size_t& index, int nx,
                                int ny, double scale) {
  std::vector<double> ac;
  for (int cy = 0; cy < ny; ++cy) {
    // Walks a triangle of low frequencies, skipping (0, 0), which is the average in the header.
    // For 3 by 3 the rows have 2, 2 and 1 entries, five in all. Multiplying both sides avoids a
    // division.
    for (int cx = cy != 0 ? 0 : 1; cx * ny < nx * (ny - cy); ++cx) {
      // An even index takes the low nibble and an odd one the high: 0x97 gives 7, then 9. The
      // index runs on across channels, so a channel may begin in the middle of a byte.
      const std::uint32_t nibble = (hash.at(start + (index >> 1)) >> ((index & 1) << 2)) & 15;
      ++index;
      ac.push_back((nibble / 7.5 - 1) * scale);
    }
  }
  return ac;
}

std::uint8_t toByte(double value) {
  return static_cast<std::uint8_t>(255 * std::clamp(value, 0.0, 1.0));
}

}  // namespace

std::optional<double> aspectRatio(platform::ByteView hash) {
  if (hash.size() < 5) return std::nullopt;
  const bool hasAlpha = (hash[2] & 0x80) != 0;
  const bool landscape = (hash[4] & 0x80) != 0;
  const double k = hash[3] & 7;
  const double base = hasAlpha ? 5 : 7;
  // A portrait count of 0 gives a ratio of 0, while for landscape it would be a divisor and is
  // refused below. With a count of 4 and no alpha, landscape gives 7 / 4 = 1.75.
  if (!landscape) return k / base;
  if (k == 0) return std::nullopt;
  return base / k;
}

std::optional<std::array<double, 4>> averageColor(platform::ByteView hash) {
  if (hash.size() < 5) return std::nullopt;
  const Header h = readHeader(Reader{hash});
  // Solves l = (r + g + b) / 3, p = (r + g) / 2 - b and q = r - g for the three colours. The
  // result can leave the range 0 to 1, hence the clamps.
  const double b = h.lDc - 2.0 / 3.0 * h.pDc;
  const double r = (3 * h.lDc - b + h.qDc) / 2;
  const double g = r - h.qDc;
  return std::array<double, 4>{std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0),
                               std::clamp(b, 0.0, 1.0), h.aDc};
}

std::optional<ThumbHashPixels> decode(platform::ByteView bytes) {
  if (bytes.size() < 5) return std::nullopt;
  const Reader hash{bytes};
  const Header h = readHeader(hash);
  const std::size_t start = h.hasAlpha ? 6 : 5;
  std::size_t index = 0;
  // These calls must stay in this order, as each one starts at the nibble where the one before
  // stopped.
  const auto lAc = readChannel(hash, start, index, h.lx, h.ly, h.lScale);
  const auto pAc = readChannel(hash, start, index, 3, 3, h.pScale * 1.25);
  const auto qAc = readChannel(hash, start, index, 3, 3, h.qScale * 1.25);
  const auto aAc =
      h.hasAlpha ? readChannel(hash, start, index, 5, 5, h.aScale) : std::vector<double>{};

  // Landscape with a count of 0 has no ratio and is drawn square.
  const double ratio = aspectRatio(bytes).value_or(1.0);
  const double w = std::round(ratio > 1 ? 32 : 32 * ratio);
  const double h2 = std::round(ratio > 1 ? 32 / ratio : 32);
  // Stops a portrait count of 0, whose width is 0. Written this way round, the test would catch
  // NaN as well.
  if (!(w >= 1) || !(h2 >= 1)) return std::nullopt;
  ThumbHashPixels out{static_cast<std::int64_t>(w), static_cast<std::int64_t>(h2), {}};
  out.rgba.resize(static_cast<std::size_t>(out.width * out.height * 4));

  // Eight entries are enough, as no axis has more than 7 coefficients.
  std::array<double, 8> fx{};
  std::array<double, 8> fy{};
  const int nx = std::max(h.lx, h.hasAlpha ? 5 : 3);
  const int ny = std::max(h.ly, h.hasAlpha ? 5 : 3);
  std::size_t i = 0;
  for (std::int64_t y = 0; y < out.height; ++y) {
    for (std::int64_t x = 0; x < out.width; ++x, i += 4) {
      double l = h.lDc, p = h.pDc, q = h.qDc, a = h.aDc;
      for (int cx = 0; cx < nx; ++cx) {
        // The half puts the sample at the pixel's centre. The cosines are worked out once per
        // pixel and shared by all channels.
        fx[cx] = std::cos(std::numbers::pi / w * (x + 0.5) * cx);
      }
      for (int cy = 0; cy < ny; ++cy) {
        fy[cy] = std::cos(std::numbers::pi / h2 * (y + 0.5) * cy);
      }
      std::size_t j = 0;
      for (int cy = 0; cy < h.ly; ++cy) {
        const double fy2 = fy[cy] * 2;
        // The bounds must match those in readChannel, so that j meets the coefficients in the
        // order they were stored.
        for (int cx = cy != 0 ? 0 : 1; cx * h.ly < h.lx * (h.ly - cy); ++cx, ++j) {
          l += lAc[j] * fx[cx] * fy2;
        }
      }
      j = 0;
      for (int cy = 0; cy < 3; ++cy) {
        const double fy2 = fy[cy] * 2;
        // This is readChannel's condition with both counts equal to 3, which cancel out. The alpha
        // loop below does the same with 5, for 14 coefficients.
        for (int cx = cy != 0 ? 0 : 1; cx < 3 - cy; ++cx, ++j) {
          const double f = fx[cx] * fy2;
          p += pAc[j] * f;
          q += qAc[j] * f;
        }
      }
      if (h.hasAlpha) {
        j = 0;
        for (int cy = 0; cy < 5; ++cy) {
          const double fy2 = fy[cy] * 2;
          for (int cx = cy != 0 ? 0 : 1; cx < 5 - cy; ++cx, ++j) a += aAc[j] * fx[cx] * fy2;
        }
      }
      const double b = l - 2.0 / 3.0 * p;
      const double r = (3 * l - b + q) / 2;
      const double g = r - q;
      out.rgba[i] = toByte(r);
      out.rgba[i + 1] = toByte(g);
      out.rgba[i + 2] = toByte(b);
      out.rgba[i + 3] = toByte(a);
    }
  }
  return out;
}

SharedBitmap image(platform::ByteView hash) {
  auto pixels = decode(hash);
  if (!pixels) return nullptr;
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = static_cast<int>(pixels->width);
  bitmap->height = static_cast<int>(pixels->height);
  bitmap->bytesPerRow = static_cast<std::size_t>(pixels->width) * 4;
  bitmap->alpha = BitmapAlpha::premultipliedLast;
  bitmap->pixels = std::move(pixels->rgba);
  auto& px = bitmap->pixels;
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    const unsigned alpha = px[i + 3];
    // Multiplying by 255 / 255 would change nothing, so opaque pixels are passed over.
    if (alpha == 255) continue;
    for (std::size_t c = 0; c < 3; ++c)
      px[i + c] = static_cast<std::uint8_t>(px[i + c] * alpha / 255);
  }
  return bitmap;
}

}  // namespace MarvaneMedia::ThumbHash
