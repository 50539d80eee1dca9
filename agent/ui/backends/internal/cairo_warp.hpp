#pragma once

// Where a layer turned in depth is sampled, row by row: a projective map cut into runs of
// pixels along which the sample's place steps evenly, so that the Cairo renderer can resample
// them with the turned stamps' affine row (two pixels a register) instead of pixman's general
// projective fetch, which divides at every pixel and costs the same for a nod as for a turn.
//
//   std::vector<internal::WarpRun> runs;
//   for (int y = 0; y < height; ++y) {
//     internal::warpRuns(toLayer, {.y = y, .width = width, .source = layerSize, .ink = ink}, runs);
//     for (const internal::WarpRun& r : runs) ...  // r.count pixels from (r.x, y)
//   }
//
// A run's samples lie within a 4096th of a pixel of the map's own (pixman's bilinear filter
// weighs neighbours in 128ths), and a run marked inside never reads past the source's edge.

#include <array>
#include <cstdint>
#include <vector>

#include "agent/ui/projective_transform.hpp"

namespace ui::backends::internal {

// `count` pixels of a row from `x`: the first samples the source at (fx, fy), each next one
// (stepX, stepY) further. A sample's place is in 16.16 fixed point, half a pixel up and to the
// left of where the pixel's centre lands (so that its integer part is the top-left neighbour
// of a bilinear blend, as pixman takes it). `inside`: the four neighbours of every sample in
// the run lie within the source.
struct WarpRun {
  int x = 0, count = 0;
  std::int64_t fx = 0, fy = 0, stepX = 0, stepY = 0;
  bool inside = false;
};

// One row of the target to sample: pixels [0, width) of row y, from a source of
// `source[0]` by `source[1]` pixels whose ink lies within `ink` (x, y, width, height, the
// source's pixels; clear outside).
struct WarpRow {
  int y = 0, width = 0;
  std::array<int, 2> source{};
  std::array<int, 4> ink{};
};

// The runs of `row` under `toSource`, which takes a target pixel's place (its centre at
// (x + 0.5, y + 0.5)) to the source's: only the pixels whose sample has a neighbour in the ink
// and that lie before the eye (a positive weight), left to right; none for a map of numbers
// that are not finite. `runs` is cleared first, and kept to spare allocating for every row.
void warpRuns(const ProjectiveTransform& toSource, const WarpRow& row, std::vector<WarpRun>& runs);

}  // namespace ui::backends::internal
