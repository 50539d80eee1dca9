/*
 * Pins down the rules that lead from scores and screen prints to a decision, on small hand-made
 * inputs. The scoring tests cover one region's reading and the second model's say, the print tests
 * settle when two pictures count as the same, and the agreement tests combine the levels of many
 * regions into one per target. Many rows sit right at a limit or one step past it, so a changed
 * comparison shows up as a failure.
 */
#include <gtest/gtest.h>

#include "agent/services/shield/screen_print.hpp"
#include "agent/services/shield/shield_scoring.hpp"
#include "platform/desktop/capture_thumbnail.hpp"
#include "platform/desktop/testing/fake_screen_capture.hpp"

namespace MacAIShield {
namespace {

using Level = ShieldScoring::Level;

TEST(ShieldScoringTest, LevelsOfReadings) {
  const auto scoring = ShieldScoring::make({{"a", 0.6f}, {"b", 0.5f}}, 0.9f);
  ASSERT_TRUE(scoring);
  struct Row {
    Reading reading;
    Level level;
  };
  const Row rows[] = {
      {{{"a", 0.95f}}, Level::strong},
      {{{"a", 0.7f}}, Level::likely},
      {{{"a", 0.59f}, {"c", 1.0f}}, Level::clean},
      {{{"b", 0.5f}}, Level::likely},  // at the threshold counts
      {{{"a", 0.9f}}, Level::strong},
      {{}, Level::clean},
  };
  for (const Row& row : rows) EXPECT_EQ(scoring->level(row.reading), row.level);
  // An unwatched label is not reported, not even at 1.0.
  EXPECT_FALSE(scoring->top({{"c", 1.0f}}));
  // top() ignores the thresholds: 0.4 is below b's 0.5 and still comes out as the best.
  EXPECT_EQ(scoring->top({{"a", 0.3f}, {"b", 0.4f}})->first, "b");
}

TEST(ShieldScoringTest, OnlySoundRulesMakeAScoring) {
  // Here strong (0.5) would lie below the likely threshold (0.6). Below, equal values pass, and
  // 1.0 is still within the range.
  EXPECT_FALSE(ShieldScoring::make({{"a", 0.6f}}, 0.5f));
  EXPECT_FALSE(ShieldScoring::make({}, 0.5f));
  EXPECT_FALSE(ShieldScoring::make({{"a", 0.0f}}, 0.5f));
  EXPECT_TRUE(ShieldScoring::make({{"a", 1.0f}}, 1.0f));
  EXPECT_FALSE(levelFromRaw(3));
  EXPECT_EQ(levelFromRaw(2), Level::strong);
}

TEST(ShieldVerificationTest, TheSecondModelConfirmsOrClears) {
  const ShieldTarget w = ShieldTarget::window(1);
  const TargetLevels levels = {{w, Level::strong}, {ShieldTarget::window(2), Level::clean}};
  const TargetScores scores = {{w, {0.2f, 0.81f}}};
  // 0.81 reaches 0.8, and one score is enough although the other is only 0.2.
  EXPECT_EQ(ShieldVerification::confirm(levels, scores, {}, 0.8f)[0].second, Level::strong);
  EXPECT_EQ(ShieldVerification::confirm(levels, scores, {}, 0.85f)[0].second, Level::clean);
  // Being kept spares the target the check that has just cleared it at the same threshold.
  EXPECT_EQ(ShieldVerification::confirm(levels, scores, {w}, 0.85f)[0].second, Level::strong);
  // Without scores there is nothing to agree, so even a threshold of 0.1 clears it.
  EXPECT_EQ(ShieldVerification::confirm(levels, {}, {}, 0.1f)[0].second, Level::clean);
}

// Shared by the prints below as both colour planes, so that only their grey levels can differ.
const std::vector<std::uint8_t> kGreyChroma(1024, 128);

// The result of make() is used unchecked, which holds because all three planes have the 1024
// entries it asks for.
ScreenPrint printOf(std::uint8_t level) {
  return *ScreenPrint::make(std::vector<std::uint8_t>(1024, level), kGreyChroma, kGreyChroma);
}

TEST(ScreenPrintTest, DifferenceAndChangedCells) {
  EXPECT_FALSE(ScreenPrint::make(std::vector<std::uint8_t>(1023), kGreyChroma, kGreyChroma));
  EXPECT_FALSE(ScreenPrint::make(std::vector<std::uint8_t>(1025), kGreyChroma, kGreyChroma));
  EXPECT_FALSE(ScreenPrint::make(kGreyChroma, kGreyChroma, std::vector<std::uint8_t>(1023)));
  EXPECT_DOUBLE_EQ(printOf(10).difference(printOf(20)), 10);
  // A cell counts as changed only when it differs by more than 10: a step of 10 changes none, a
  // step of 11 changes all 1024.
  EXPECT_EQ(printOf(10).changedCells(printOf(20)), 0);
  EXPECT_EQ(printOf(10).changedCells(printOf(21)), 1024);

  std::vector<std::uint8_t> levels(1024, 100);
  for (int i = 0; i < 4; ++i) levels[static_cast<std::size_t>(i)] = 111;
  const ScreenPrint four = *ScreenPrint::make(levels, kGreyChroma, kGreyChroma);
  // Four cells off by 11 average 44 / 1024, about 0.04, far below 1.5. A fifth hardly moves that
  // average, so the refusal below comes from the number of changed cells.
  EXPECT_TRUE(four.matches(printOf(100), 1.5));
  levels[4] = 111;
  EXPECT_FALSE(ScreenPrint::make(levels, kGreyChroma, kGreyChroma)->matches(printOf(100), 1.5));
  // The other way round: a step of 2 changes no cell, but the average of 2 is over 1.5.
  EXPECT_FALSE(printOf(100).matches(printOf(102), 1.5));
}

// A grey window turned red of the same brightness: the grey levels match, the colour does not.
TEST(ScreenPrintTest, AColourOfTheSameGreyIsAChange) {
  using platform::desktop::colourThumbnail;
  const auto printOfColour = [](std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const auto thumbnail =
        colourThumbnail(platform::desktop::solidImage(64, 48, red, green, blue), ScreenPrint::side);
    return *ScreenPrint::make(thumbnail.grey, thumbnail.redGreen, thumbnail.blueYellow);
  };
  // Pure red has a grey level of 0.299 * 255, about 76, hence the 76 for its grey partner.
  const auto grey = printOfColour(76, 76, 76);
  const auto red = printOfColour(255, 0, 0);
  EXPECT_DOUBLE_EQ(red.difference(grey), 0) << "the same grey level";
  // difference() sees only the grey levels, while changedCells() takes in the colour planes, and
  // that is what makes matches() refuse.
  EXPECT_EQ(red.changedCells(grey), 1024);
  EXPECT_FALSE(red.matches(grey, 1.5));
  // The limit itself is allowed, so equal prints match even at 0.
  EXPECT_TRUE(grey.matches(printOfColour(76, 76, 76), 0));
}

std::pair<ShieldRegion, Level> vote(std::uint32_t window, Level level, bool votes = true) {
  return {ShieldRegion{ShieldRegion::Kind::tile, {}, ShieldTarget::window(window), votes}, level};
}

TEST(ShieldAgreementTest, EnoughVotingRegionsMustAgree) {
  const ShieldTarget w = ShieldTarget::window(1);
  std::vector<std::pair<ShieldRegion, Level>> nine;
  nine.push_back(vote(1, Level::likely, false));  // the window's own, not voting
  // Two of the nine voting regions are likely, at indexes 1 and 2, as index 0 holds the region
  // without a vote. Were that one counted, the three needed would be reached.
  for (int i = 0; i < 9; ++i) nine.push_back(vote(1, i < 2 ? Level::likely : Level::clean));
  EXPECT_EQ(ShieldAgreement::levels(nine, 3, {})[0].second, Level::clean);
  // With the window named in the last argument, the same two votes are enough.
  EXPECT_EQ(ShieldAgreement::levels(nine, 3, {w})[0].second, Level::likely);
  // Index 3 is the third voting region, which brings the count to the three required.
  nine[3].second = Level::likely;
  EXPECT_EQ(ShieldAgreement::levels(nine, 3, {})[0].second, Level::likely);
  // Likely and strong votes count together towards the three, and a single strong one among them
  // lifts the result to strong.
  nine[5].second = Level::strong;
  EXPECT_EQ(ShieldAgreement::levels(nine, 3, {})[0].second, Level::strong);

  // Two voting regions need both; a required count of 0 makes one enough; no votes is clean.
  EXPECT_EQ(
      ShieldAgreement::levels({vote(2, Level::likely), vote(2, Level::clean)}, 3, {})[0].second,
      Level::clean);
  EXPECT_EQ(
      ShieldAgreement::levels({vote(2, Level::likely), vote(2, Level::clean)}, 0, {})[0].second,
      Level::likely);
  // A target without any voting region still gets its entry, so it does not drop out of the
  // result.
  const auto alone = ShieldAgreement::levels({vote(3, Level::strong, false)}, 3, {});
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].second, Level::clean);
}

TEST(ShieldAgreementTest, TargetsComeOutInTheOrderFirstMet) {
  // Window 5 comes twice but yields one entry, and it stays ahead of window 2, which an ordering
  // by number would put first.
  const auto out = ShieldAgreement::levels(
      {vote(5, Level::clean), vote(2, Level::clean), vote(5, Level::clean)}, 3, {});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].first, ShieldTarget::window(5));
  EXPECT_EQ(out[1].first, ShieldTarget::window(2));
}

}  // namespace
}  // namespace MacAIShield
