// Narration timing: word pieces, reveal and reading times, line timing, the hop, walks, the
// eased fades and the reading pace, against the worked numbers of the narration rules.

#include "agent/kit/onboarding/said_timing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace MarvaneDesign {
namespace {

// Copies the pieces into strings so that a whole list can be compared with the expected one in a
// single check.
std::vector<std::string> pieces(std::string_view text) {
  std::vector<std::string> out;
  for (auto p : saidWordPieces(text)) out.emplace_back(p);
  return out;
}

// A piece is a word plus the spaces and punctuation after it, and anything before the first word
// joins that first piece. An apostrophe or a decimal point does not split, a hyphen does. Han and
// hiragana characters split one by one, while the katakana run stays whole. Text without a word is
// a single piece, and empty text gives none.
TEST(SaidTiming, WordPiecesKeepWhatFollowsAndJoinBackIntoTheText) {
  const struct {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"", {}},
      {"   ", {"   "}},
      {"?!.", {"?!."}},
      {"Hi Sam!", {"Hi ", "Sam!"}},
      {" leading space", {" leading ", "space"}},
      {"Let's go, now.", {"Let's ", "go, ", "now."}},
      {"3.5 days", {"3.5 ", "days"}},
      {"well-known", {"well-", "known"}},
      {"“Quoted” word", {"“Quoted” ", "word"}},
      {"日本語", {"日", "本", "語"}},
      {"カタカナ です", {"カタカナ ", "で", "す"}},
      {"café\u0301 ok", {"café\u0301 ", "ok"}},
      {"🔥 fire", {"🔥 fire"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pieces(c.text), c.pieces) << c.text;
    std::string joined;
    for (const auto& p : pieces(c.text)) joined += p;
    // The reveal draws piece by piece, so a character lost or doubled in the splitting would
    // change the text that is shown.
    EXPECT_EQ(joined, c.text);
  }
}

TEST(SaidTiming, RevealAndReadingTimes) {
  // The reveal is 460 + 65 × (words - 1) at the brisk pace and 620 + 95 × (words - 1) at the
  // other. No words count as one, so empty text still takes a full word's time instead of 65 less.
  EXPECT_EQ(MVSaidTiming::reveal("", MVSaidPace::brisk), 460);
  EXPECT_EQ(MVSaidTiming::reveal("", MVSaidPace::moment), 620);
  EXPECT_EQ(MVSaidTiming::reveal(1, MVSaidPace::brisk), 460);
  EXPECT_EQ(MVSaidTiming::reveal("one two three", MVSaidPace::brisk), 590);
  EXPECT_EQ(MVSaidTiming::reveal(3, MVSaidPace::moment), 810);
  const struct {
    std::string text;
    double brisk, moment;
  } cases[] = {
      {"", 800, 1100},
      {"Hello Sam!!", 800, 1100},  // two words, eleven characters: 695 and 945 clamp up
      {"Your Mac is safer with this shield on!!", 1365, 1895},  // 39 characters, 8 words
      {std::string(400, 'a'), 2000, 3000},
      {"日本", 800, 1100},  // 2 words × 65 + … + 3 units each
  };
  for (const auto& c : cases) {
    // Brisk reading time is the reveal plus 60 plus 10 per unit of weight, held between 800 and
    // 2000. The eight-word line gives 915 + 60 + 390 = 1365, while 400 letters give 4520 and are
    // cut to 2000.
    EXPECT_EQ(MVSayTimes::readingTime(c.text, MVSaidPace::brisk), c.brisk) << c.text;
    EXPECT_EQ(MVSayTimes::readingTime(c.text, MVSaidPace::moment), c.moment) << c.text;
  }
  // Weights: CJK, kana and Hangul 3, beyond the basic plane 2, Latin 1 (long lines show it).
  const double latin = MVSayTimes::readingTime(std::string(40, 'a'), MVSaidPace::brisk);
  EXPECT_EQ(latin, 460 + 60 + 400);
  std::string hangul;
  for (int i = 0; i < 20; ++i) hangul += "\uAC00";  // one word of twenty syllables
  EXPECT_EQ(MVSayTimes::readingTime(hangul, MVSaidPace::brisk), 460 + 60 + 600);
  // Thirty emoji hold no word, so the reveal part stays at 460, and at 2 units each they add 600.
  std::string emoji;
  for (int i = 0; i < 30; ++i) emoji += "\U0001F525";
  EXPECT_EQ(MVSayTimes::readingTime(emoji, MVSaidPace::brisk), 460 + 60 + 600);
}

TEST(SaidTiming, LinesAreTimedOneAfterAnother) {
  const MVTelling told = MVTelling::timeLines({"a", "b"}, MVSaidPace::brisk, 200);
  ASSERT_EQ(told.said.size(), 2u);
  // A short line is held for the minimum of 800, so the first runs from 200 to 1000. The next
  // starts 280 later, at 1280.
  EXPECT_EQ(told.said[0], (MVSaid{"a", 200, 1000}));
  EXPECT_EQ(told.said[1], (MVSaid{"b", 1280, 2080}));
  EXPECT_TRUE(MVTelling::timeLines({}, MVSaidPace::moment, 0).said.empty());
  // Equality: absent untils match, a NaN never does.
  EXPECT_EQ((MVSaid{"x", 1, std::nullopt}), (MVSaid{"x", 1, std::nullopt}));
  EXPECT_NE((MVSaid{"x", 1, 2}), (MVSaid{"x", 1, std::nullopt}));
  EXPECT_NE((MVSaid{"x", std::nan(""), 2}), (MVSaid{"x", std::nan(""), 2}));
}

TEST(SaidTiming, TheSpeakerHopsBeforeEachLaterLine) {
  const MVTelling told = MVTelling::timeLines({"a", "b", "c"}, MVSaidPace::brisk, 200);
  const double second = told.said[1].at;
  EXPECT_EQ(told.hop(told.said[0].at), 0);
  // The hop peaks 80 ms before a line starts and is over 40 ms after. The first line has none, and
  // neither does a telling with a single line, even at the time where a hop would peak.
  EXPECT_NEAR(told.hop(second - 80), -3.5, 1e-12);
  EXPECT_NEAR(told.hop(second + 40), 0, 1e-12);
  EXPECT_LT(told.hop(told.said[2].at - 80), -3.4);
  EXPECT_EQ((MVTelling{{{"only", 0, 1}}}).hop(-80), 0);
}

TEST(SaidTiming, WalksArcAndEase) {
  // The walk goes from 0 to 100, starts at 1000 and takes 480 ms, so 1240 is its middle and 1480
  // its end. Before the start the position holds at 0.
  const MVWalk walk{0, 100, 1000, 50, 16};
  EXPECT_EQ(walk.position(900), 0);
  EXPECT_NEAR(walk.position(1240), 50, 1e-9);
  EXPECT_EQ(walk.position(1480), 100);
  EXPECT_NEAR(walk.lift(1240), -16, 1e-12);  // longer than its reach: the full arc
  // The arc shrinks with the distance: 25 of a reach of 50 gives half of 16. No distance, or a
  // reach of 0, gives no lift and no division by zero.
  EXPECT_NEAR((MVWalk{0, 25, 1000, 50, 16}).lift(1240), -8, 1e-12);
  EXPECT_EQ((MVWalk{5, 5, 0, 50, 16}).lift(240), 0);
  EXPECT_EQ((MVWalk{0, 50, 0, 0, 16}).lift(240), 0);
  EXPECT_EQ(MVSayTimes::fade(-10), 0);
  EXPECT_EQ(MVSayTimes::fade(200), 1);
  EXPECT_EQ(MVSayTimes::enter(100, 100), 0);
  EXPECT_EQ(MVSayTimes::enter(520, 100), 1);
  EXPECT_GT(MVSayTimes::enter(150, 100), 0.5);  // arrives fast
  // A span that does not grow: 1 from its end on.
  EXPECT_EQ(spanProgress(5, std::numeric_limits<double>::infinity(), 480), 0);
}

TEST(SaidTiming, TheReadingPaceStaysWithinTwo) {
  MVReadingPace pace;
  for (int i = 0; i < 3; ++i) pace.skip();
  EXPECT_EQ(pace.skipped, 2);
  // At least once raises 0 to 1 but leaves a higher count alone, unlike a plain skip, which adds
  // one up to the limit of 2.
  pace.skipAtLeastOnce();
  EXPECT_EQ(pace.skipped, 2);
  MVReadingPace fresh;
  fresh.skipAtLeastOnce();
  EXPECT_EQ(fresh.skipped, 1);
}

}  // namespace
}  // namespace MarvaneDesign
