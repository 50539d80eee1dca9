#pragma once

// A picture shrunk to a small square of grey levels, to tell cheaply whether a screen changed
// since it was last looked at, with the colour the grey levels do not show beside it.
//
//   std::vector<std::uint8_t> print = greyThumbnail(picture.image, 32);   // 1,024 levels
//   ColourThumbnail colour = colourThumbnail(picture.image, 32);          // grey and chroma

#include <cstdint>
#include <vector>

#include "platform/desktop/capture.hpp"
#include "platform/desktop/geometry.hpp"

namespace platform::desktop {

// side × side grey levels (0 black to 255 white), row after row, top row first. Each level is the
// mean brightness of the part of the image its cell covers (every pixel counted in proportion to
// how much of it lies in the cell), so small changes anywhere in the picture move some level.
// Brightness weighs red, green and blue as television luma does (0.299, 0.587, 0.114). Empty for
// an empty image or a side below 1.
std::vector<std::uint8_t> greyThumbnail(const Image& image, int side);

// The grey levels and, cell by cell in the same order, what they leave out: red against green
// (128 + (R − G) / 2) and blue against yellow (128 + (B − (R + G) / 2) / 2), 128 in a grey cell.
// A red of the same brightness as the grey it replaces moves the chroma, not the grey. All three
// empty where greyThumbnail is.
struct ColourThumbnail {
  std::vector<std::uint8_t> grey;
  std::vector<std::uint8_t> redGreen;
  std::vector<std::uint8_t> blueYellow;
};
ColourThumbnail colourThumbnail(const Image& image, int side);
// The same of a part of the image (clipped to it); empty when nothing of it lies in the image.
ColourThumbnail colourThumbnail(const Image& image, int side, const Rect& area);

}  // namespace platform::desktop
