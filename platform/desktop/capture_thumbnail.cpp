#include "platform/desktop/capture_thumbnail.hpp"

#include <algorithm>
#include <cmath>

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

double brightness(const std::uint8_t* bgra) {
  return 0.114 * bgra[0] + 0.587 * bgra[1] + 0.299 * bgra[2];
}

}  // namespace

std::vector<std::uint8_t> greyThumbnail(const Image& image, int side) {
  if (side < 1 || image.width < 1 || image.height < 1 ||
      image.bgra.size() < image.stride() * static_cast<std::size_t>(image.height))
    return {};
  const auto across = coverageOf(image.width, side);
  const auto down = coverageOf(image.height, side);
  // Each row shrunk to `side` columns first, then the columns to `side` rows.
  std::vector<double> narrow(static_cast<std::size_t>(image.height) *
                             static_cast<std::size_t>(side));
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.bgra.data() + image.stride() * static_cast<std::size_t>(y);
    for (int cx = 0; cx < side; ++cx) {
      const Coverage& cell = across[static_cast<std::size_t>(cx)];
      double sum = 0;
      for (std::size_t k = 0; k < cell.shares.size(); ++k)
        sum += cell.shares[k] * brightness(row + 4 * (static_cast<std::size_t>(cell.first) + k));
      narrow[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) +
             static_cast<std::size_t>(cx)] = sum;
    }
  }
  const double cellArea =
      (static_cast<double>(image.width) / side) * (static_cast<double>(image.height) / side);
  std::vector<std::uint8_t> levels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int cy = 0; cy < side; ++cy) {
    const Coverage& cell = down[static_cast<std::size_t>(cy)];
    for (int cx = 0; cx < side; ++cx) {
      double sum = 0;
      for (std::size_t k = 0; k < cell.shares.size(); ++k)
        sum += cell.shares[k] *
               narrow[(static_cast<std::size_t>(cell.first) + k) * static_cast<std::size_t>(side) +
                      static_cast<std::size_t>(cx)];
      levels[static_cast<std::size_t>(cy) * static_cast<std::size_t>(side) +
             static_cast<std::size_t>(cx)] =
          static_cast<std::uint8_t>(std::clamp(std::lround(sum / cellArea), 0L, 255L));
    }
  }
  return levels;
}

}  // namespace platform::desktop
