// Every kernel of a stamp's rows draws each pixel as the plain formula gives it: turned, the
// four neighbours weighed in 128ths (clear past the raster's edge), composited over the row
// below, for rows that start off the raster, cross its edges, step backwards or straight down
// it; at a whole pixel, each pixel composited over its own.

#include "agent/ui/backends/internal/cairo_turn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace ui::backends::internal {
namespace {

// A raster of premultiplied pixels, each row exactly its width (so a read past it is caught),
// with a clear margin of `margin` pixels round its ink and a clear hole in it.
struct TestRaster {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::array<int, 4> ink{};

  TurnedRaster view() const {
    return {reinterpret_cast<const unsigned char*>(pixels.data()), width * 4, width, height};
  }
};

std::uint32_t premultiplied(std::mt19937& random, bool opaque) {
  const std::uint32_t a = opaque ? 255 : random() % 256;
  const auto channel = [&] { return a == 0 ? 0 : random() % (a + 1); };
  return a << 24 | channel() << 16 | channel() << 8 | channel();
}

TestRaster testRaster(int width, int height, int margin, std::uint32_t seed) {
  std::mt19937 random(seed);
  TestRaster r{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
  for (int y = margin; y < height - margin; ++y)
    for (int x = margin; x < width - margin; ++x) {
      const bool hole = std::abs(x - width / 2) + std::abs(y - height / 2) < 2;
      if (!hole)
        r.pixels[static_cast<std::size_t>(y * width + x)] = premultiplied(random, x % 3 == 0);
    }
  r.ink = {margin, margin, width - 2 * margin, height - 2 * margin};
  return r;
}

std::uint32_t channel(std::uint32_t px, int c) { return (px >> (8 * c)) & 0xFF; }

// A pixel over another as pixman composites over: each channel s + d × (255 − s's alpha) ÷ 255,
// rounded, held at 255.
std::uint32_t overFormula(std::uint32_t s, std::uint32_t d) {
  std::uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    const std::uint32_t t = channel(d, c) * (255 - channel(s, 3)) + 0x80;
    out |= std::min<std::uint32_t>(255, channel(s, c) + ((t + (t >> 8)) >> 8)) << (8 * c);
  }
  return out;
}

// The pixel the row's n-th sample gives over `below`, straight from the formula.
std::uint32_t expectedPixel(const TestRaster& r, const TurnedRow& row, std::int64_t n,
                            std::uint32_t below) {
  const std::int64_t sx = row.fx + n * row.stepX, sy = row.fy + n * row.stepY;
  const std::int64_t x0 = sx >> 16, y0 = sy >> 16;
  const std::uint32_t dx = static_cast<std::uint32_t>(sx >> 9) & 0x7F;
  const std::uint32_t dy = static_cast<std::uint32_t>(sy >> 9) & 0x7F;
  const auto at = [&](std::int64_t x, std::int64_t y) -> std::uint32_t {
    if (x < 0 || y < 0 || x >= r.width || y >= r.height) return 0;
    return r.pixels[static_cast<std::size_t>(y * r.width + x)];
  };
  std::uint32_t blended[4];
  for (int c = 0; c < 4; ++c)
    blended[c] =
        (channel(at(x0, y0), c) * (128 - dx) * (128 - dy) +
         channel(at(x0 + 1, y0), c) * dx * (128 - dy) +
         channel(at(x0, y0 + 1), c) * (128 - dx) * dy + channel(at(x0 + 1, y0 + 1), c) * dx * dy) >>
        14;
  return overFormula(blended[0] | blended[1] << 8 | blended[2] << 16 | blended[3] << 24, below);
}

struct TurnRowCase {
  double degrees;
  double scale;           // raster pixels a target pixel
  double startX, startY;  // where the row's first sample lands, in raster pixels
};

TurnedRow rowOf(const TurnRowCase& c, std::int64_t count) {
  const double a = c.degrees * std::numbers::pi / 180;
  const auto fixed = [](double v) { return std::llround(v * 65536); };
  return {fixed(c.startX) - 0x8000, fixed(c.startY) - 0x8000, fixed(std::cos(a) * c.scale),
          fixed(std::sin(a) * c.scale), count};
}

TEST(CairoTurnTest, EveryKernelDrawsTheFormulasPixels) {
  const std::vector<TestRaster> rasters = {testRaster(9, 7, 0, 1), testRaster(23, 17, 3, 2),
                                           testRaster(2, 2, 0, 3)};
  const std::vector<TurnRowCase> cases = {
      {0, 1, 0.5, 0.5},    {0, 1, -3.3, 2.7},    {3, 1, -1.2, 1.6},    {-5, 1, 1.1, 5.9},
      {30, 0.8, -2, -1.5}, {45, 1.4, 0.3, 0.2},  {90, 1, 4.4, -3},     {180, 1, 21.7, 8.1},
      {270, 1, 3.6, 18.2}, {-172, 0.6, 12, 4.5}, {11, 2.5, -6.2, 3.3}, {0, 0, 4.25, 3.75},
  };
  std::mt19937 random(7);
  for (const TurnKernel kernel : usableTurnKernels()) {
    for (std::size_t ri = 0; ri < rasters.size(); ++ri) {
      const TestRaster& r = rasters[ri];
      for (const TurnRowCase& c : cases) {
        for (const std::int64_t count : {0, 1, 2, 3, 4, 5, 7, 9, 16, 33}) {
          const TurnedRow row = rowOf(c, count);
          std::vector<std::uint32_t> target(static_cast<std::size_t>(count));
          for (auto& px : target) px = premultiplied(random, false);
          std::vector<std::uint32_t> expected = target;
          for (std::int64_t n = 0; n < count; ++n)
            expected[static_cast<std::size_t>(n)] =
                expectedPixel(r, row, n, target[static_cast<std::size_t>(n)]);
          turnRow(kernel, r.view(), r.ink, row, reinterpret_cast<unsigned char*>(target.data()));
          for (std::int64_t n = 0; n < count; ++n)
            ASSERT_EQ(target[static_cast<std::size_t>(n)], expected[static_cast<std::size_t>(n)])
                << "kernel " << static_cast<int>(kernel) << ", raster " << ri << ", " << c.degrees
                << " degrees at " << c.scale << " from (" << c.startX << ", " << c.startY
                << "), pixel " << n << " of " << count;
        }
      }
    }
  }
}

TEST(CairoTurnTest, EveryKernelCompositesAStraightRowAsTheFormula) {
  std::mt19937 random(11);
  for (const TurnKernel kernel : usableTurnKernels()) {
    for (const std::int64_t count : {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 40}) {
      // Opaque, translucent and clear pixels, the clear ones in runs as long as a register.
      std::vector<std::uint32_t> stamp(static_cast<std::size_t>(count)), target(stamp.size());
      for (std::size_t n = 0; n < stamp.size(); ++n) {
        const bool clear = (n / 8) % 3 == 1 || n % 5 == 0;
        stamp[n] = clear ? 0 : premultiplied(random, n % 4 == 0);
        target[n] = premultiplied(random, n % 3 == 0);
      }
      std::vector<std::uint32_t> expected(target.size());
      for (std::size_t n = 0; n < stamp.size(); ++n) expected[n] = overFormula(stamp[n], target[n]);
      overRow(kernel, reinterpret_cast<const unsigned char*>(stamp.data()), count,
              reinterpret_cast<unsigned char*>(target.data()));
      EXPECT_EQ(target, expected) << "kernel " << static_cast<int>(kernel) << ", " << count
                                  << " pixels";
    }
  }
}

TEST(CairoTurnTest, ARasterWithoutInkLeavesTheRowAsItWas) {
  const TestRaster clear = testRaster(6, 6, 3, 4);  // its margins meet: no ink at all
  std::vector<std::uint32_t> target(8, 0x80402010u);
  for (const TurnKernel kernel : usableTurnKernels()) {
    turnRow(kernel, clear.view(), {0, 0, 0, 0}, rowOf({10, 1, 0.5, 0.5}, 8),
            reinterpret_cast<unsigned char*>(target.data()));
    EXPECT_EQ(target, std::vector<std::uint32_t>(8, 0x80402010u));
  }
}

TEST(CairoTurnTest, TheFastestKernelIsOneThisMachineRuns) {
  const auto usable = usableTurnKernels();
  EXPECT_EQ(usable.front(), TurnKernel::scalar);
  EXPECT_NE(std::find(usable.begin(), usable.end(), fastestTurnKernel()), usable.end());
}

}  // namespace
}  // namespace ui::backends::internal
