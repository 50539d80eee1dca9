// The challenge tile's five colours and the hue a text picks.

#include "agent/screens/challenge_cards/challenge_hue.hpp"

#include <gtest/gtest.h>

namespace MarvaneChallengeCards {
namespace {

TEST(ChallengeHueTest, ATextPicksTheSameHueEveryTimeEvenWhenItsHashIsNegative) {
  struct Case {
    std::string text;
    MVChallengeHue hue;
  };
  // The number beside "abc" is 97 × 31² + 98 × 31 + 99 = 96354, whose remainder by 5 is 4, grape.
  // Negative remainders are brought up by 5, not stripped of their sign: −1 becomes 4, grape, and
  // −3 becomes 2, coral, where 3 would be sun. The last two texts tell code units from bytes and
  // code points: the bytes of é would give 6214 and grape instead of sun.
  const Case cases[] = {
      {"", MVChallengeHue::leaf},
      {"abc", MVChallengeHue::grape},               // 96354
      {"Dry January", MVChallengeHue::sky},         // 1548347061
      {"Morning run", MVChallengeHue::grape},       // −776231921: remainder −1
      {"Read every night", MVChallengeHue::coral},  // −1044544663: remainder −3
      {"Thirty clean days", MVChallengeHue::leaf},  // −1481802580: remainder 0
      {"\xC3\xA9", MVChallengeHue::sun},            // é, one code unit: 233
      {"\xF0\x9F\x98\x80", MVChallengeHue::grape},  // an emoji is two code units
  };
  for (const Case& c : cases) EXPECT_EQ(challengeHueFromSeed(c.text), c.hue) << c.text;
  // A long text wraps many times over; the sanitizer run would catch a signed overflow.
  EXPECT_EQ(challengeHueFromSeed(std::string(10000, 'z')),
            challengeHueFromSeed(std::string(10000, 'z')));
}

TEST(ChallengeHueTest, RawValuesAndTheColoursOfEachHue) {
  for (int raw = 0; raw < 5; ++raw)
    EXPECT_EQ(challengeHueFromRaw(raw), allChallengeHues[static_cast<std::size_t>(raw)]);
  // The values just outside 0 to 4 give no hue, rather than being wrapped or clamped to one.
  EXPECT_EQ(challengeHueFromRaw(-1), std::nullopt);
  EXPECT_EQ(challengeHueFromRaw(5), std::nullopt);
  struct Case {
    MVChallengeHue hue;
    const char *face, *foot, *ink;
  };
  const Case cases[] = {{MVChallengeHue::leaf, "#6A9E25", "#3F6B0E", "#FFFFFF"},
                        {MVChallengeHue::sky, "#1A88D0", "#0B6AA8", "#FFFFFF"},
                        {MVChallengeHue::coral, "#D93A42", "#B42A31", "#FFFFFF"},
                        {MVChallengeHue::sun, "#FFC53D", "#E0A21A", "#19171F"},
                        {MVChallengeHue::grape, "#8250E6", "#5429AE", "#FFFFFF"}};
  // The expected colours are the same for both schemes, so a hue that adapted to dark would fail.
  // Sun is the one hue with dark ink.
  for (const Case& c : cases)
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      const auto colors = challengeHueColors(c.hue);
      EXPECT_EQ(colors.face.resolve(scheme).hex(), c.face);
      EXPECT_EQ(colors.foot.resolve(scheme).hex(), c.foot);
      EXPECT_EQ(colors.ink.resolve(scheme).hex(), c.ink);
    }
}

}  // namespace
}  // namespace MarvaneChallengeCards
