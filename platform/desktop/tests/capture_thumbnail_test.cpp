// The grey print of a picture: each cell the mean brightness of the part of the image it covers.

#include "platform/desktop/capture_thumbnail.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/testing/fake_screen_capture.hpp"

namespace platform::desktop {
namespace {

void paint(Image& image, std::int32_t x, std::int32_t y, std::uint8_t red, std::uint8_t green,
           std::uint8_t blue) {
  std::uint8_t* pixel = image.bgra.data() + image.stride() * static_cast<std::size_t>(y) +
                        4 * static_cast<std::size_t>(x);
  pixel[0] = blue;
  pixel[1] = green;
  pixel[2] = red;
}

TEST(GreyThumbnail, ColoursTurnIntoTheirBrightness) {
  struct Case {
    std::uint8_t red, green, blue, level;
  };
  const Case cases[] = {
      {255, 255, 255, 255}, {0, 0, 0, 0}, {255, 0, 0, 76}, {0, 255, 0, 150}, {0, 0, 255, 29},
  };
  for (const auto& c : cases) {
    const auto print = greyThumbnail(solidImage(64, 48, c.red, c.green, c.blue), 32);
    ASSERT_EQ(print.size(), 1024u);
    EXPECT_EQ(print.front(), c.level) << int(c.red) << "," << int(c.green) << "," << int(c.blue);
    EXPECT_EQ(print.back(), c.level);
  }
}

// The colour print beside the grey: 128 for grey, moving with red against green and blue
// against yellow, and the same grey levels as the grey print.
TEST(ColourThumbnail, ChromaShowsWhatBrightnessLeavesOut) {
  struct Case {
    std::uint8_t red, green, blue, grey, redGreen, blueYellow;
  };
  const Case cases[] = {
      {76, 76, 76, 76, 128, 128},     {255, 0, 0, 76, 256 - 1, 64}, {0, 255, 0, 150, 1, 64},
      {0, 0, 255, 29, 128, 255},      {255, 255, 0, 226, 128, 1},   {0, 0, 0, 0, 128, 128},
      {255, 255, 255, 255, 128, 128},
  };
  for (const auto& c : cases) {
    const auto image = solidImage(64, 48, c.red, c.green, c.blue);
    const auto colour = colourThumbnail(image, 32);
    ASSERT_EQ(colour.redGreen.size(), 1024u);
    ASSERT_EQ(colour.blueYellow.size(), 1024u);
    EXPECT_EQ(colour.grey, greyThumbnail(image, 32));
    const auto where =
        std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    EXPECT_EQ(colour.grey.front(), c.grey) << where;
    EXPECT_EQ(colour.redGreen.back(), c.redGreen) << where;
    EXPECT_EQ(colour.blueYellow.back(), c.blueYellow) << where;
  }
  const auto none = colourThumbnail(Image{}, 32);
  EXPECT_TRUE(none.grey.empty() && none.redGreen.empty() && none.blueYellow.empty());
}

// A part of the picture, clipped to it: the same as the print of that part cut out.
TEST(ColourThumbnail, OfAPartIsThatPartsPrint) {
  Image picture = solidImage(8, 4, 0, 0, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) paint(picture, x, y, 255, 0, 0);
  const auto right = colourThumbnail(picture, 2, Rect{4, 0, 4, 4});
  EXPECT_EQ(right.grey, colourThumbnail(solidImage(4, 4, 255, 0, 0), 2).grey);
  EXPECT_EQ(right.redGreen, (std::vector<std::uint8_t>(4, 255)));
  EXPECT_EQ(colourThumbnail(picture, 2, Rect{-100, -100, 104, 104}).redGreen,
            (std::vector<std::uint8_t>(4, 128)))
      << "clipped to the left half";
  EXPECT_TRUE(colourThumbnail(picture, 2, Rect{8, 0, 4, 4}).grey.empty());
  EXPECT_TRUE(colourThumbnail(picture, 2, Rect{0, 0, 0, 4}).grey.empty());
  EXPECT_EQ(colourThumbnail(picture, 2, Rect{2147483000, 0, 2147483000, 4}).grey.size(), 0u);
  EXPECT_EQ(colourThumbnail(picture, 2, Rect{0, 0, 2147483647, 2147483647}).grey,
            colourThumbnail(picture, 2).grey);
}

TEST(GreyThumbnail, EachCellAveragesItsOwnPartOfThePicture) {
  // Left half white, right half black, shrunk to 2 × 2.
  Image halves = solidImage(4, 4, 0, 0, 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 2; ++x) paint(halves, x, y, 255, 255, 255);
  }
  EXPECT_EQ(greyThumbnail(halves, 2), (std::vector<std::uint8_t>{255, 0, 255, 0}));

  // A black pixel in the middle of a white 3 × 3: each of the four cells holds a quarter of it,
  // (2.25 − 0.25) / 2.25 of white.
  Image dot = solidImage(3, 3, 255, 255, 255);
  paint(dot, 1, 1, 0, 0, 0);
  EXPECT_EQ(greyThumbnail(dot, 2), (std::vector<std::uint8_t>(4, 227)));

  // A picture smaller than the print: each pixel spreads over the cells it covers.
  EXPECT_EQ(greyThumbnail(solidImage(1, 1, 255, 255, 255), 32),
            (std::vector<std::uint8_t>(1024, 255)));
}

TEST(GreyThumbnail, NothingComesOfAnEmptyPictureOrSide) {
  EXPECT_TRUE(greyThumbnail(Image{}, 32).empty());
  EXPECT_TRUE(greyThumbnail(solidImage(4, 4, 1, 2, 3), 0).empty());
  Image truncated = solidImage(4, 4, 1, 2, 3);
  truncated.bgra.resize(10);
  EXPECT_TRUE(greyThumbnail(truncated, 2).empty());
}

}  // namespace
}  // namespace platform::desktop
