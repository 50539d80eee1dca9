#pragma once

// A part of a picture drawn, turned and scaled, into a new square opaque bitmap: the photo
// cropper's export draws the crop this way before it encodes it.
//
//   auto square = drawnSquare(picture, {.turns = 1, .left = 0.25, .top = 0, .width = 0.5,
//                                       .side = 512});        // 512 × 512, or nothing
//   auto jpeg = PlatformDrawing::jpegData(*square, 0.88);
//
// The picture is turned by quarter turns clockwise about its centre; the crop is given in
// fractions of the turned picture (its left and top edge, and its width, which is also its
// height in the turned picture's pixels); the output is `side` pixels wide, truncated to a whole
// number. Drawn with the best filter over black, never tiled.

#include "agent/media/bitmap.hpp"

namespace MarvaneMedia {

struct SquareDraw {
  int turns = 0;  // quarter turns clockwise; only the two low bits count
  double left = 0;
  double top = 0;
  double width = 1;
  double side = 0;  // pixels; the bitmap is trunc(side) pixels square
};

// The largest side drawn: 4096 × 4096 × 4 bytes is 64 MiB.
inline constexpr double kLargestSquareSide = 4096;

// The drawn bitmap (alpha noneSkipLast), or nothing when the picture is empty, the side is not
// finite within 1 ... kLargestSquareSide, or a crop value is not finite with 0 < width <= 1 and
// 0 <= left, top <= 1.
SharedBitmap drawnSquare(const Bitmap& picture, const SquareDraw& draw);

}  // namespace MarvaneMedia
