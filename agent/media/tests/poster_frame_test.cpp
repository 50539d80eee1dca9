/*
 * Extracts posters from small clips written into a temporary folder and checks their size and the
 * colours at chosen points. The clips open in black and then show red on the left and blue on the
 * right, so one pixel tells both whether the right moment was taken and which way the picture is
 * turned. Files that cannot be read as video must give an empty result.
 */
#include "agent/media/poster_frame.hpp"

#include <gtest/gtest.h>

#include "agent/media/tests/media_fixtures.hpp"

namespace MarvaneMedia {
namespace {

// The masks take red from the top byte and blue from bits 8 to 15. The margin allows for colours
// shifted by compression: with blue at 40, red must exceed 110.
bool posterReddish(std::uint32_t pixel) { return (pixel >> 24) > 2 * ((pixel >> 8) & 0xFF) + 30; }
bool posterBluish(std::uint32_t pixel) { return ((pixel >> 8) & 0xFF) > 2 * (pixel >> 24) + 30; }

TEST(PosterFrameTest, TakesTheFrameAtHalfASecondWithinNineHundredSixty) {
  testing::TempFolder folder;
  const auto video = folder.path() / "v.mp4";
  testing::writeVideo(video, 1280, 720, 2);
  const auto frame = PosterFrame::extract(video);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width, 960);
  // 960 / 1280 is 0.75, and 720 × 0.75 is 540.
  EXPECT_EQ(frame->height, 540);
  EXPECT_FALSE(frame->hasAlpha());
  // Past the black opening: red left, blue right.
  EXPECT_TRUE(posterReddish(testing::pixelAt(*frame, 100, 270)));
  EXPECT_TRUE(posterBluish(testing::pixelAt(*frame, 860, 270)));
}

TEST(PosterFrameTest, FollowsTheDisplayMatrixAndNeverEnlarges) {
  testing::TempFolder folder;
  const auto video = folder.path() / "turned.mp4";
  testing::writeVideo(video, 64, 48, 1, 90);
  const auto frame = PosterFrame::extract(video);
  ASSERT_TRUE(frame);
  // The quarter turn swaps 64 × 48, and both sides stay as they are, being under 960.
  EXPECT_EQ(frame->width, 48);
  EXPECT_EQ(frame->height, 64);
  EXPECT_TRUE(posterReddish(testing::pixelAt(*frame, 24, 4)));  // a quarter turn clockwise
  EXPECT_TRUE(posterBluish(testing::pixelAt(*frame, 24, 59)));
}

TEST(PosterFrameTest, AShortVideoGivesItsLastFrameAndBadFilesGiveNothing) {
  testing::TempFolder folder;
  const auto video = folder.path() / "short.mp4";
  testing::writeVideo(video, 64, 48, 0.2);  // two black frames only
  EXPECT_TRUE(PosterFrame::extract(video));
  testing::writeBytes(folder.path() / "junk.mp4", platform::toBytes("not a video"));
  EXPECT_FALSE(PosterFrame::extract(folder.path() / "junk.mp4"));
  EXPECT_FALSE(PosterFrame::extract(folder.path() / "missing.mp4"));
  // A playlist is no container this reads, so it cannot pull in other files.
  testing::writeBytes(folder.path() / "list.m3u8",
                      platform::toBytes("#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n"));
  EXPECT_FALSE(PosterFrame::extract(folder.path() / "list.m3u8"));
}

}  // namespace
}  // namespace MarvaneMedia
