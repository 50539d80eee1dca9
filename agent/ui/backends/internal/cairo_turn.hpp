#pragma once

// The rows of a turned stamp: a raster's premultiplied ARGB pixels resampled under a turn (each
// target pixel the blend of the four raster pixels nearest to where it lands, weighed in 128ths
// as pixman's bilinear filter weighs them, clear past the raster's edge) and composited over the
// target's row as pixman composites over. Only the pixels whose four neighbours lie by the
// raster's ink are visited, found once a row rather than tested at each pixel.
//
//   const TurnKernel kernel = fastestTurnKernel();
//   turnRow(kernel, raster, ink, {.fx = ..., .fy = ..., .stepX = ..., .stepY = ..., .count = n},
//           targetRow);
//
// A stamp at a whole pixel is the same without the turn: its rows composited over the target's
// (overRow). Every kernel draws the same pixels to the bit; they differ in how many a register
// holds.

#include <array>
#include <cstdint>
#include <vector>

namespace ui::backends::internal {

// A raster's pixels, as a turned stamp reads them: `height` rows of `width`, `stride` bytes apart.
struct TurnedRaster {
  const unsigned char* pixels = nullptr;
  int stride = 0, width = 0, height = 0;
};

// How many pixels a register holds: one at a time in plain integers, two in SSE2's registers,
// four in AVX2's.
enum class TurnKernel { scalar, sse2, avx2 };

// The kernels this machine runs, the plain one first.
std::vector<TurnKernel> usableTurnKernels();
// The widest of them, found once.
TurnKernel fastestTurnKernel();

// A row of target pixels: the first samples the raster with its top-left neighbour at (fx, fy)
// (16.16 fixed point, as pixman steps along a row: the sample's point less half a pixel), each
// next one a step further.
struct TurnedRow {
  std::int64_t fx = 0, fy = 0;
  std::int64_t stepX = 0, stepY = 0;
  std::int64_t count = 0;
};

// Draws `row` onto the `row.count` ARGB32 pixels from `out` on. `ink` is where the raster's
// pixels are not clear (x, y, width, height, in its own pixels); pixels whose four neighbours
// are all clear keep their colours.
void turnRow(TurnKernel kernel, const TurnedRaster& raster, const std::array<int, 4>& ink,
             const TurnedRow& row, unsigned char* out);

// Whether every sample of a row has its four neighbours inside the raster (read without bounds
// tests), or may reach past its edge (clear there).
enum class TurnReach : bool { edges, inside };

// Draws `row` as turnRow does, without looking for the raster's ink or edges: for a caller that
// knows where every sample reaches (a warp's runs).
void turnRun(TurnKernel kernel, const TurnedRaster& raster, TurnReach reach, const TurnedRow& row,
             unsigned char* out);

// A stamp's row at a whole pixel, neither turned nor stretched: the `count` pixels from `from`
// on composited over those from `out` on (clear ones leave theirs as they are).
void overRow(TurnKernel kernel, const unsigned char* from, std::int64_t count, unsigned char* out);

}  // namespace ui::backends::internal
