#include <algorithm>
#include <cmath>

#include "agent/media/internal/raw_image.hpp"

namespace MarvaneMedia::internal {

bool withinLimits(std::int64_t width, std::int64_t height, const DecodeLimits& limits) {
  if (width <= 0 || height <= 0) return false;
  if (width > limits.maxSide || height > limits.maxSide) return false;
  return width * height <= limits.maxPixels;
}

void premultiply(std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned alpha = rgba[i + 3];
    if (alpha == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
    }
  }
}

namespace {

// For each output index, the source span it covers and the weight of each source index in it.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Span> spans(int source, int target) {
  std::vector<Span> out(static_cast<std::size_t>(target));
  const double step = static_cast<double>(source) / target;
  for (int i = 0; i < target; ++i) {
    const double begin = i * step;
    const double end = std::min<double>(source, (i + 1) * step);
    Span& span = out[static_cast<std::size_t>(i)];
    span.first = std::min(source - 1, static_cast<int>(std::floor(begin)));
    const int last =
        std::max(span.first, std::min(source - 1, static_cast<int>(std::ceil(end)) - 1));
    const double width = std::max(end - begin, 1e-9);
    for (int s = span.first; s <= last; ++s) {
      const double overlap = std::min<double>(end, s + 1) - std::max<double>(begin, s);
      span.weights.push_back(static_cast<float>(std::max(overlap, 0.0) / width));
    }
    if (span.weights.size() == 1) span.weights[0] = 1.0F;
  }
  return out;
}

}  // namespace

RawImage resized(const RawImage& image, int width, int height) {
  if (width == image.width && height == image.height) return image;
  const auto columns = spans(image.width, width);
  const auto rows = spans(image.height, height);
  // Horizontal pass into floats, then the vertical pass into bytes.
  std::vector<float> across(static_cast<std::size_t>(width) * image.height * 4);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
    float* out = across.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const Span& span = columns[static_cast<std::size_t>(x)];
      float sum[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < span.weights.size(); ++k) {
        const std::uint8_t* px = row + (static_cast<std::size_t>(span.first) + k) * 4;
        for (int c = 0; c < 4; ++c) sum[c] += px[c] * span.weights[k];
      }
      for (int c = 0; c < 4; ++c) out[x * 4 + c] = sum[c];
    }
  }
  RawImage result{width, height, image.hasAlpha, {}};
  result.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const Span& span = rows[static_cast<std::size_t>(y)];
    std::uint8_t* out = result.rgba.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width * 4; ++x) {
      float sum = 0;
      for (std::size_t k = 0; k < span.weights.size(); ++k) {
        sum += across[(static_cast<std::size_t>(span.first) + k) * width * 4 + x] * span.weights[k];
      }
      out[x] = static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
    }
  }
  return result;
}

RawImage oriented(RawImage image, int orientation) {
  if (orientation < 2 || orientation > 8) return image;
  const int w = image.width;
  const int h = image.height;
  const bool turned = orientation > 4;
  RawImage out{turned ? h : w, turned ? w : h, image.hasAlpha, {}};
  out.rgba.resize(image.rgba.size());
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sx = x;
      int sy = y;
      switch (orientation) {
        case 2:
          sx = w - 1 - x;
          break;
        case 3:
          sx = w - 1 - x;
          sy = h - 1 - y;
          break;
        case 4:
          sy = h - 1 - y;
          break;
        case 5:
          sx = y;
          sy = x;
          break;
        case 6:
          sx = y;
          sy = h - 1 - x;
          break;
        case 7:
          sx = w - 1 - y;
          sy = h - 1 - x;
          break;
        case 8:
          sx = w - 1 - y;
          sy = x;
          break;
        default:
          break;
      }
      const auto from = (static_cast<std::size_t>(sy) * w + sx) * 4;
      const auto to = (static_cast<std::size_t>(y) * out.width + x) * 4;
      std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  out.rgba.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  return out;
}

int exifOrientation(platform::ByteView exif) {
  if (exif.size() >= 6 && exif[0] == 'E' && exif[1] == 'x' && exif[2] == 'i' && exif[3] == 'f' &&
      exif[4] == 0 && exif[5] == 0) {
    exif = exif.subspan(6);
  }
  if (exif.size() < 8) return 1;
  const bool little = exif[0] == 'I' && exif[1] == 'I';
  if (!little && !(exif[0] == 'M' && exif[1] == 'M')) return 1;
  const auto read16 = [&](std::size_t at) -> std::uint32_t {
    return little ? exif[at] | (exif[at + 1] << 8) : (exif[at] << 8) | exif[at + 1];
  };
  const auto read32 = [&](std::size_t at) -> std::uint64_t {
    return little ? std::uint64_t(read16(at)) | (std::uint64_t(read16(at + 2)) << 16)
                  : (std::uint64_t(read16(at)) << 16) | read16(at + 2);
  };
  if (read16(2) != 42) return 1;
  const std::uint64_t ifd = read32(4);
  if (ifd > exif.size() || exif.size() - ifd < 2) return 1;
  const std::uint32_t count = read16(static_cast<std::size_t>(ifd));
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t entry = ifd + 2 + std::uint64_t(i) * 12;
    if (entry + 12 > exif.size()) return 1;
    const auto at = static_cast<std::size_t>(entry);
    if (read16(at) != 0x0112) continue;
    if (read16(at + 2) != 3) return 1;  // orientation is a SHORT
    const std::uint32_t value = read16(at + 8);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

}  // namespace MarvaneMedia::internal
