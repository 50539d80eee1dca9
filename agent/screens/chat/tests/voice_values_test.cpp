/*
 * Checks the value types behind the voice player: speeds, clock texts, scrub cues, the list of
 * played notes and the geometry of the waveform. Most rows feed edge values such as NaN, infinity
 * and negatives, since stored settings and layout widths reach these functions as plain doubles.
 * The scrub feel, the played list and the kept bars carry state from call to call, so the order of
 * the calls in their tests is part of what is checked.
 */
#include "agent/screens/chat/voice_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "agent/screens/chat/voice_wave.hpp"

namespace MarvaneChat {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(VoiceSpeedTest, StepsReadsAndLabelsTheThreeRates) {
  EXPECT_EQ(nextSpeed(MVVoiceSpeed::normal), MVVoiceSpeed::faster);
  EXPECT_EQ(nextSpeed(MVVoiceSpeed::faster), MVVoiceSpeed::fastest);
  EXPECT_EQ(nextSpeed(MVVoiceSpeed::fastest), MVVoiceSpeed::normal);
  EXPECT_EQ(speedOfRate(1.5), MVVoiceSpeed::faster);
  // An unknown rate is reported as nothing here, while a stored one falls back to normal.
  EXPECT_EQ(speedOfRate(1.25), std::nullopt);
  for (const double stored : {1.25, 0.0, -1.0, kNaN, kInf}) {
    EXPECT_EQ(speedFromStored(stored), MVVoiceSpeed::normal) << stored;
  }
  EXPECT_EQ(speedFromStored(2.0), MVVoiceSpeed::fastest);

  const platform::text::Formatters formats;
  EXPECT_EQ(speedLabel(MVVoiceSpeed::normal, formats, "en_US"), "1\u00D7");
  EXPECT_EQ(speedLabel(MVVoiceSpeed::faster, formats, "en_US"), "1.5\u00D7");
  EXPECT_EQ(speedLabel(MVVoiceSpeed::fastest, formats, "en_US"), "2\u00D7");
  EXPECT_EQ(speedLabel(MVVoiceSpeed::faster, formats, "de_DE"), "1,5\u00D7");
}

TEST(VoiceClockTest, FloorsForTheClockAndRoundsForSpeech) {
  const platform::text::Formatters formats;
  struct Row {
    double seconds;
    const char* text;
    const char* spoken;
  };
  // 59.9 shows the difference: the clock cuts it to 59, speech rounds it to 60 and says a minute.
  // Minutes don't roll over into hours, so 3725 = 62 × 60 + 5 is 62:05. A huge finite value stops
  // at 5999:59, one second short of 100 hours, but infinity reads as zero.
  const std::vector<Row> rows = {
      {59.9, "0:59", "1 minute"},
      {-3, "0:00", "0 seconds"},
      {4.5, "0:04", "5 seconds"},
      {0.4, "0:00", "0 seconds"},
      {65, "1:05", "1 minute, 5 seconds"},
      {3725, "62:05", "62 minutes, 5 seconds"},
      // Values that would be undefined as integers are clamped or read as zero.
      {kNaN, "0:00", "0 seconds"},
      {-kInf, "0:00", "0 seconds"},
      {kInf, "0:00", "0 seconds"},
      {1e300, "5999:59", "5,999 minutes, 59 seconds"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(MVVoiceClock::text(row.seconds, formats, "en_US"), row.text) << row.seconds;
    EXPECT_EQ(MVVoiceClock::spoken(row.seconds, formats, "en_US"), row.spoken) << row.seconds;
  }
}

TEST(VoiceScrubFeelTest, CuesEachNewTenthAndEachEndReachedOnce) {
  MVVoiceScrubFeel feel(0.05);
  EXPECT_EQ(feel, (MVVoiceScrubFeel{}));
  using Cue = MVVoiceScrubFeel::Cue;
  // Each answer depends on the move before. From 0.05, 0.08 stays in the same tenth and 0.12
  // enters the next; 1.0 is an edge rather than a tenth. 1.2 and -0.1 count as the edge already
  // reached, so they stay silent.
  const std::vector<std::pair<double, std::optional<Cue>>> moves = {
      {0.08, std::nullopt}, {0.12, Cue::tenth}, {1.0, Cue::edge},     {1.2, std::nullopt},
      {0.95, Cue::tenth},   {0.0, Cue::edge},   {-0.1, std::nullopt}, {kNaN, std::nullopt},
  };
  for (const auto& [fraction, cue] : moves) EXPECT_EQ(feel.cue(fraction), cue) << fraction;

  // A drag that begins at the end has that end marked as reached from the start.
  const MVVoiceScrubFeel atEnd(1.0);
  EXPECT_EQ(atEnd.tenth, 10);
  EXPECT_EQ(atEnd.atEdge, 1);
  EXPECT_EQ(MVVoiceScrubFeel(-2).atEdge, 0);
}

TEST(VoicePlayedListTest, KeepsTheFirstPlaysUpToItsCap) {
  MVVoicePlayedList list({}, 2);
  EXPECT_TRUE(list.insert("a"));
  EXPECT_TRUE(list.insert("b"));
  // The cap is 2, so adding "c" pushes out "a", the oldest. The repeated "b" below is refused and
  // keeps its place.
  EXPECT_TRUE(list.insert("c"));
  EXPECT_FALSE(list.insert("b"));
  EXPECT_EQ(list.keys, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(list.lookup, (std::set<std::string>{"b", "c"}));

  std::vector<std::string> stored;
  for (int i = 0; i < 350; ++i) stored.push_back("k" + std::to_string(i));
  // 350 stored keys less the cap of 300 drops the first 50, which leaves k50 in front.
  const MVVoicePlayedList kept(stored, MVVoicePlayedList::defaultCap);
  ASSERT_EQ(kept.keys.size(), 300u);
  EXPECT_EQ(kept.keys.front(), "k50");
  EXPECT_EQ(kept.lookup.size(), 300u);

  // A negative cap becomes 0, and such a list holds nothing and refuses each insert.
  MVVoicePlayedList closed({"a"}, -4);
  EXPECT_EQ(closed.cap, 0);
  EXPECT_TRUE(closed.keys.empty());
  EXPECT_FALSE(closed.insert("a"));
}

TEST(VoiceWaveTest, CountsBarsForAWidthBoundedAndFinite) {
  // The rows fit bars 3 wide with gaps of 2: n bars need 5n − 2 points, so 13 holds three and 18
  // four.
  const std::vector<std::pair<double, int>> rows = {
      {0, 0},
      {3, 1},
      {7, 1},
      {8, 2},
      {13, 3},
      {14, 3},
      {18, 4},
      {100, 20},
      {-5, 0},
      {kNaN, 0},
      {kInf, MVVoiceWave::mostBars},
      {1e12, MVVoiceWave::mostBars},
  };
  for (const auto& [width, bars] : rows) EXPECT_EQ(MVVoiceWave::count(width), bars) << width;
}

TEST(VoiceWaveTest, ScalesBarsAgainstTheNinetyFifthPercentile) {
  using Levels = std::vector<std::int64_t>;
  // No levels at all gives a flat 4, while levels that are all zero give the lowest bar, 3.
  EXPECT_EQ(MVVoiceWave::bars({}, 3), (std::vector<double>{4, 4, 4}));
  EXPECT_EQ(MVVoiceWave::bars({0, 0}, 3), (std::vector<double>{3, 3, 3}));
  // The reference is 2 and the full height 22, so level 1 draws at 11; with more bars than levels,
  // each level repeats.
  EXPECT_EQ(MVVoiceWave::bars({1, 2}, 4), (std::vector<double>{11, 11, 22, 22}));
  EXPECT_TRUE(MVVoiceWave::bars({1, 2}, 0).empty());
  EXPECT_TRUE(MVVoiceWave::bars({1, 2}, -3).empty());
  EXPECT_EQ(MVVoiceWave::bars({1, 2}, 1'000'000).size(),
            static_cast<std::size_t>(MVVoiceWave::mostBars));

  Levels twenty;
  for (int i = 1; i <= 20; ++i) twenty.push_back(i);
  EXPECT_EQ(MVVoiceWave::reference(twenty), 19);
  // Levels beyond the reference draw at full height; quiet ones never below the lowest bar.
  const auto heights = MVVoiceWave::bars(
      {0, 10, 1000, 5, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 4);
  // Twenty levels over four bars make five a bar. Sorted, the 19th level is 10, so that is the
  // reference, and the lone 1000 in the first bar is cut to 22 without shrinking the others.
  ASSERT_EQ(heights.size(), 4u);
  EXPECT_EQ(heights[0], 22);
  EXPECT_EQ(heights[1], 22);
  // 1 of 100 would be 0.22 high, so it is raised to 3.
  EXPECT_EQ(MVVoiceWave::bars({1, 100}, 2)[0], 3);
}

TEST(VoiceWaveTest, MapsFractionsAndPointsInBothDirections) {
  EXPECT_EQ(MVVoiceWave::fraction(25, 100, /*rightToLeft=*/true), 0.75);
  EXPECT_EQ(MVVoiceWave::fraction(25, 100, false), 0.25);
  // A strip without width gives 0 in both directions; there is no division and no mirroring to 1.
  EXPECT_EQ(MVVoiceWave::fraction(25, 0, true), 0);
  EXPECT_EQ(MVVoiceWave::fraction(25, 0, false), 0);
  EXPECT_EQ(MVVoiceWave::fraction(250, 100, false), 1);
  EXPECT_EQ(MVVoiceWave::fraction(kNaN, 100, false), 0);
  EXPECT_EQ(MVVoiceWave::offset(0.25, 100, true), 75);
  EXPECT_EQ(MVVoiceWave::offset(1.3, 100, false), 100);
  EXPECT_EQ(MVVoiceWave::offset(kNaN, 100, false), 0);
}

TEST(VoiceBarsTest, KeepsTheBarsUntilTheLevelsOrTheCountChange) {
  MVVoiceBars kept;
  const std::vector<std::int64_t> levels = {1, 2};
  // bars() hands out a reference into kept, so an unchanged call is checked by address. What it
  // points to is read before the calls with other arguments below.
  const std::vector<double>* first = &kept.bars(levels, 4);
  EXPECT_EQ(*first, (std::vector<double>{11, 11, 22, 22}));
  EXPECT_EQ(&kept.bars(levels, 4), first);
  EXPECT_EQ(kept.bars(levels, 2), (std::vector<double>{11, 22}));
  EXPECT_EQ(kept.bars({2, 1}, 2), (std::vector<double>{22, 11}));
}

}  // namespace
}  // namespace MarvaneChat
