/*
 * Pins the exact sentences that MVMediaWords builds for albums, tiles, pages and durations. Most
 * tests use english(), which supplies no lookup, so the English wording comes out as it is; the
 * last test passes its own lookup to see which keys are asked for and how the translated parts are
 * joined.
 */
#include "agent/kit/pictures/media_words.hpp"

#include <gtest/gtest.h>

namespace MarvaneDesign {
namespace {

MVMediaWords english() { return MVMediaWords({}, {}, "en"); }

TEST(MediaWords, AlbumLabelsByTheirMix) {
  const auto w = english();
  EXPECT_EQ(w.album(0, 0), "Album, 0 photos");
  EXPECT_EQ(w.album(3, 0), "Album, 3 photos");
  EXPECT_EQ(w.album(0, 2), "Album, 2 videos");
  // In a mixed album the total comes first, and a count of one is written "a photo" or "a video"
  // instead of a digit.
  EXPECT_EQ(w.album(1, 1), "Album, 2 items: a photo and a video");
  EXPECT_EQ(w.album(1, 3), "Album, 4 items: a photo and 3 videos");
  EXPECT_EQ(w.album(4, 1), "Album, 5 items: 4 photos and a video");
  EXPECT_EQ(w.album(2, 2), "Album, 4 items: 2 photos and 2 videos");
}

TEST(MediaWords, SingleTileAndPageLabels) {
  const auto w = english();
  EXPECT_EQ(w.single(false, std::nullopt, std::nullopt, "09:41"), "Photo, 09:41");
  // An empty caption still counts as a caption and adds the colon, while an empty time is left
  // out.
  EXPECT_EQ(w.single(false, std::nullopt, "", ""), "Photo: ");
  EXPECT_EQ(w.single(true, std::nullopt, std::nullopt, std::nullopt), "Video");
  EXPECT_EQ(w.single(true, 65, std::nullopt, std::nullopt), "Video, 1 minute, 5 seconds");
  EXPECT_EQ(w.tile(3, 5, false, std::nullopt, 2, "a dog"), "Photo 3 of 5: a dog, and 2 more");
  EXPECT_EQ(w.tile(2, 5, true, 3600, 0, std::nullopt), "Video 2 of 5, 1 hour");
  // With a single page the position is dropped, even when the given number, here 4, lies beyond
  // the total.
  EXPECT_EQ(w.page(4, 1, false, std::nullopt), "Photo");
  EXPECT_EQ(w.page(4, 1, true, std::nullopt), "Video");
  EXPECT_EQ(w.page(2, 3, true, "a walk"), "Video 2 of 3: a walk");
  EXPECT_EQ(w.position("", 2, 4), "2 of 4");
  EXPECT_EQ(w.position("Team", 2, 4), "Team \u00B7 2 of 4");
  EXPECT_EQ(w.retry(true), "Couldn\u2019t load the video. Retry");
  EXPECT_EQ(w.loading(13), "Loading, 13 percent");
}

TEST(MediaWords, SpokenDurationsRoundAndNeverGoBelowZero) {
  const auto w = english();
  EXPECT_EQ(w.spoken(-3), w.spoken(0));
  // Rounding comes before the split into units: 59.5 becomes 60 seconds and so one minute, never
  // "60 seconds".
  EXPECT_EQ(w.spoken(59.5), "1 minute");
  EXPECT_EQ(w.spoken(3600), "1 hour");
  EXPECT_EQ(w.elapsed(5, 65), "5 seconds of 1 minute, 5 seconds");
}

TEST(MediaWords, EachStepIsLookedUpOnItsOwn) {
  std::vector<std::string> asked;
  const MVMediaWords w(
      [&](std::string_view key) {
        asked.emplace_back(key);
        if (key == "Photo %lld of %lld") return std::string("Foto %lld von %lld");
        if (key == "%@, and %lld more") return std::string("%@ und %lld weitere");
        return std::string(key);
      },
      {}, "de");
  // The translated "Foto 1 von 4" fills the %@ of the second key. The duration and caption are
  // absent, so no key is asked for them.
  EXPECT_EQ(w.tile(1, 4, false, std::nullopt, 3, std::nullopt), "Foto 1 von 4 und 3 weitere");
  EXPECT_EQ(asked, (std::vector<std::string>{"Photo %lld of %lld", "%@, and %lld more"}));
}

}  // namespace
}  // namespace MarvaneDesign
