#include "platform/desktop/capture_thumbnail.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace platform::desktop {
namespace {

// How much of each source pixel along one axis falls into each of `cells` equal cells: for cell
// i, the pixels it covers with their shares (whole pixels 1, the pixels it cuts less).
struct Coverage {
  int first = 0;
  std::vector<double> shares;
};

std::vector<Coverage> coverageOf(int pixels, int cells) {
  std::vector<Coverage> out(static_cast<std::size_t>(cells));
  const double step = static_cast<double>(pixels) / cells;
  for (int i = 0; i < cells; ++i) {
    const double start = i * step, end = (i + 1) * step;
    Coverage& cell = out[static_cast<std::size_t>(i)];
    cell.first = static_cast<int>(std::floor(start));
    for (int p = cell.first; p < pixels && p < end; ++p)
      cell.shares.push_back(std::min<double>(end, p + 1) - std::max<double>(start, p));
  }
  return out;
}

// The mean blue, green and red of each of side × side cells, row after row, in one pass over the
// image. Every print is a linear mix of these, so one pass serves them all.
struct CellMeans {
  std::vector<std::array<double, 3>> bgr;
};

// The part of the image in whole pixels: left, top, width, height.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

std::optional<CellMeans> shrink(const Image& image, int side, Area area) {
  if (side < 1 || image.width < 1 || image.height < 1 ||
      image.bgra.size() < image.stride() * static_cast<std::size_t>(image.height) ||
      area.width < 1 || area.height < 1)
    return std::nullopt;
  const auto across = coverageOf(area.width, side);
  const auto down = coverageOf(area.height, side);
  const auto cells = static_cast<std::size_t>(side);
  // Each row shrunk to `side` columns first, then the columns to `side` rows.
  std::vector<std::array<double, 3>> narrow(static_cast<std::size_t>(area.height) * cells);
  for (int y = 0; y < area.height; ++y) {
    const std::uint8_t* row = image.bgra.data() +
                              image.stride() * static_cast<std::size_t>(area.y + y) +
                              4 * static_cast<std::size_t>(area.x);
    for (std::size_t cx = 0; cx < cells; ++cx) {
      const Coverage& cell = across[cx];
      // Whole pixels summed as integers; only the two a cell's edges cut carry a share.
      std::array<double, 3> sum{};
      std::array<std::uint32_t, 3> whole{};
      const std::uint8_t* pixel = row + 4 * static_cast<std::size_t>(cell.first);
      for (std::size_t k = 0; k < cell.shares.size(); ++k, pixel += 4) {
        if (cell.shares[k] == 1.0) {
          whole[0] += pixel[0];
          whole[1] += pixel[1];
          whole[2] += pixel[2];
        } else {
          for (std::size_t c = 0; c < 3; ++c) sum[c] += cell.shares[k] * pixel[c];
        }
      }
      for (std::size_t c = 0; c < 3; ++c) sum[c] += whole[c];
      narrow[static_cast<std::size_t>(y) * cells + cx] = sum;
    }
  }
  const double cellArea =
      (static_cast<double>(area.width) / side) * (static_cast<double>(area.height) / side);
  CellMeans out{std::vector<std::array<double, 3>>(cells * cells)};
  for (std::size_t cy = 0; cy < cells; ++cy) {
    const Coverage& cell = down[cy];
    for (std::size_t cx = 0; cx < cells; ++cx) {
      std::array<double, 3> sum{};
      for (std::size_t k = 0; k < cell.shares.size(); ++k) {
        const auto& value = narrow[(static_cast<std::size_t>(cell.first) + k) * cells + cx];
        for (std::size_t c = 0; c < 3; ++c) sum[c] += cell.shares[k] * value[c];
      }
      for (std::size_t c = 0; c < 3; ++c) out.bgr[cy * cells + cx][c] = sum[c] / cellArea;
    }
  }
  return out;
}

std::uint8_t level(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

double brightness(const std::array<double, 3>& bgr) {
  return 0.114 * bgr[0] + 0.587 * bgr[1] + 0.299 * bgr[2];
}

Area whole(const Image& image) { return {0, 0, image.width, image.height}; }

ColourThumbnail colourOf(const std::optional<CellMeans>& means) {
  if (!means) return {};
  ColourThumbnail out;
  for (const auto& [blue, green, red] : means->bgr) {
    out.grey.push_back(level(brightness({blue, green, red})));
    out.redGreen.push_back(level(128 + (red - green) / 2));
    out.blueYellow.push_back(level(128 + (blue - (red + green) / 2) / 2));
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> greyThumbnail(const Image& image, int side) {
  const auto means = shrink(image, side, whole(image));
  if (!means) return {};
  std::vector<std::uint8_t> grey;
  grey.reserve(means->bgr.size());
  for (const auto& bgr : means->bgr) grey.push_back(level(brightness(bgr)));
  return grey;
}

ColourThumbnail colourThumbnail(const Image& image, int side) {
  return colourOf(shrink(image, side, whole(image)));
}

ColourThumbnail colourThumbnail(const Image& image, int side, const Rect& area) {
  // The part within the image, its far edges summed in 64 bits.
  const std::int64_t left = std::max<std::int64_t>(0, area.x);
  const std::int64_t top = std::max<std::int64_t>(0, area.y);
  const std::int64_t right = std::min<std::int64_t>(image.width, std::int64_t{area.x} + area.width);
  const std::int64_t bottom =
      std::min<std::int64_t>(image.height, std::int64_t{area.y} + area.height);
  if (right <= left || bottom <= top) return {};
  return colourOf(shrink(image, side,
                         {static_cast<int>(left), static_cast<int>(top),
                          static_cast<int>(right - left), static_cast<int>(bottom - top)}));
}

}  // namespace platform::desktop
