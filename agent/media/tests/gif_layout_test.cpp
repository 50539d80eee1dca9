#include "agent/media/internal/gif_layout.hpp"

#include <gtest/gtest.h>

#include "agent/media/tests/media_fixtures.hpp"

namespace MarvaneMedia::internal {
namespace {

TEST(GifLayoutTest, CountsTheFramesFromTheBlocksWithoutDecoding) {
  const auto many = testing::gifDeclaring(300, 200, 5);
  const auto layout = gifLayout(many);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->screenWidth, 300);
  EXPECT_EQ(layout->screenHeight, 200);
  EXPECT_EQ(layout->frames, 5);
  EXPECT_EQ(layout->largestFrame, 300 * 200);
  EXPECT_EQ(layout->allFrames, 5 * 300 * 200);
  EXPECT_EQ(layout->firstWidth, 300);
  EXPECT_FALSE(layout->firstInterlaced);
  // An encoded picture: extensions and its data sub-blocks are stepped over.
  const auto real = gifLayout(testing::gifOf(40, 30));
  ASSERT_TRUE(real);
  EXPECT_EQ(real->frames, 1);
  EXPECT_EQ(real->allFrames, 40 * 30);
  // Cut inside the third frame's descriptor: two frames; no header at all: nothing.
  const platform::Bytes cut(many.begin(), many.begin() + 19 + 2 * 14 + 5);
  ASSERT_TRUE(gifLayout(cut));
  EXPECT_EQ(gifLayout(cut)->frames, 2);
  EXPECT_FALSE(gifLayout(platform::Bytes(many.begin(), many.begin() + 12)));
  EXPECT_FALSE(gifLayout(platform::toBytes("PNG89a\x01\x00\x01\x00\x00\x00\x00")));
}

}  // namespace
}  // namespace MarvaneMedia::internal
