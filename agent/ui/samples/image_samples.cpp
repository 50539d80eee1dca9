/*
 * Builds two sample pictures showing how bitmaps and ThumbHash placeholders take up a square
 * frame. One bitmap is painted in memory and shared by every frame of the first sample, while
 * hashes written out as bytes feed the second. Each picture passes through the same 96 by 96
 * framing, so the differences seen come from what was applied to it beforehand.
 */
#include "agent/ui/samples/image_samples.hpp"

#include <cmath>
#include <cstdint>

#include "agent/ui/image_view.hpp"
#include "agent/ui/placement.hpp"

namespace ui::samples {

namespace {

// A 3:2 picture drawn here: a sky-to-sand gradient with a sun, so that stretching, cutting
// and letterboxing show.
MarvaneMedia::SharedBitmap drawnPhoto() {
  auto b = std::make_shared<MarvaneMedia::Bitmap>();
  b->width = 120;
  b->height = 80;
  b->bytesPerRow = 120 * 4;
  // 480 bytes a row times 80 rows makes 38400 bytes, with no gap between rows.
  b->pixels.resize(b->bytesPerRow * 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) {
      // Dividing by 79 and not 80 brings t to exactly 1 on the last row.
      const double t = y / 79.0;
      const bool sun = std::hypot(x - 84.0, y - 30.0) < 16;
      // The wave keeps the ground's edge between rows 50 and 62; the sun ends above row 46, so the
      // two never overlap.
      const bool ground = y > 56 + 6 * std::sin(x / 12.0);
      std::uint8_t* p = &b->pixels[static_cast<std::size_t>(y) * b->bytesPerRow +
                                   static_cast<std::size_t>(x) * 4];
      // Each sky channel is mixed along t and stays within a byte: this one runs from 80 to 200.
      p[0] = static_cast<std::uint8_t>(sun ? 255 : ground ? 214 : 80 + 120 * t);
      p[1] = static_cast<std::uint8_t>(sun ? 196 : ground ? 170 : 140 + 70 * t);
      p[2] = static_cast<std::uint8_t>(sun ? 60 : ground ? 110 : 230 - 40 * t);
      p[3] = 255;
    }
  return b;
}

View caption(const char* text) { return Text(text).font(Font::system(11)); }

// The grey shows wherever the picture leaves the square bare, and the clip cuts what overhangs. A
// 3:2 picture fitted to 96 is 64 high, leaving 16 above and below; filling, it is 144 wide and
// loses 24 at each side.
View framed(View picture, const char* text) {
  return VStack({.spacing = 6}, {picture.frame(96, 96)
                                     .background(Color::rgb(0.85, 0.85, 0.88))
                                     .clipShape(RoundedRectangle(12)),
                                 caption(text)});
}

View fitAndFill() {
  const auto photo = drawnPhoto();
  const auto resizable = [&](Interpolation i = Interpolation::high) {
    return BitmapImage(photo, {.resizable = true, .interpolation = i});
  };
  // Three frames of 96, two gaps of 12 and the padding take 344 of the sample's 350 width.
  return VStack(
             {.alignment = HorizontalAlignment::leading(), .spacing = 14},
             {HStack({.spacing = 12}, {framed(resizable().modifier(scaledToFit()), "fit"),
                                       framed(resizable().modifier(scaledToFill()), "fill"),
                                       framed(resizable(), "stretched")}),
              HStack(
                  {.spacing = 12},
                  {framed(resizable().modifier(aspectRatio(1, ContentMode::fit)), "1:1 fit"),
                   framed(resizable(Interpolation::none).modifier(scaledToFill()).scaleEffect(3, 3),
                          "none, 3x"),
                   framed(BitmapImage(photo).modifier(position({48, 48})), "own size")})})
      .padding(16);
}

// A hash made by hand: a warm, mid-light scene with gentle changes of light and colour.
platform::Bytes sampleHash(bool landscape, std::uint8_t variation) {
  // The flag changes only the top bit of the fifth byte, and variation fills the eighth; the
  // length stays at 24 bytes.
  return {0x28, 0x88, 0x16,      0x55, static_cast<std::uint8_t>(landscape ? 0x94 : 0x14),
          0x6A, 0x9C, variation, 0x87, 0xB4,
          0x79, 0x68, 0x97,      0x86, 0x78,
          0x5A, 0x87, 0x69,      0x96, 0x78,
          0x87, 0x78, 0x87,      0x78};
}

View placeholders() {
  return HStack(
             {.spacing = 12},
             {framed(ThumbHashImage(sampleHash(true, 0x58)).modifier(scaledToFill()), "landscape"),
              framed(ThumbHashImage(sampleHash(false, 0xA5)).modifier(scaledToFill()), "portrait"),
              framed(ThumbHashImage(sampleHash(true, 0x58)).modifier(scaledToFit()), "fit")})
      .padding(16);
}

}  // namespace

std::vector<SampleView> imageSamples() {
  return {
      {"images-fit-fill", {350, 300}, fitAndFill},
      {"thumbhash-placeholder", {350, 160}, placeholders},
  };
}

}  // namespace ui::samples
