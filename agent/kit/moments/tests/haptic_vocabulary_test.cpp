/*
 * Pins down the haptic gestures and how a palette turns them into something playable. The drawn
 * shapes are segments of milliseconds and amplitude up to 255, and strokes are made from them with
 * intensities from 0 to 1, some led by a tap. Pieces and parts are then laid out in time from
 * those strokes. A palette of device primitives works differently: it replaces a gesture the
 * device lacks with ones it has, or with nothing.
 */
#include "agent/kit/moments/haptic_vocabulary.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace MarvaneDesign {
namespace {

using G = MVHapticGesture;
using Seg = MVHapticPalette::Segment;

TEST(HapticVocabulary, NamesAndLengths) {
  EXPECT_EQ(platform::rawValue(G::lowTick), "lowTick");
  EXPECT_EQ(platform::fromRawValue<G>("quickFall"), G::quickFall);
  // Raw values are case-sensitive.
  EXPECT_EQ(platform::fromRawValue<G>("Click"), std::nullopt);
  // Matched by position with allCases, so a gesture added or moved in the enum needs the same
  // change here.
  const int lengths[] = {40, 26, 18, 300, 130, 150, 500, 100, 160};
  int i = 0;
  for (G g : platform::allCases<G>()) EXPECT_EQ(MVHapticPalette::drawnLength(g), lengths[i++]);
}

TEST(HapticVocabulary, StrengthAndShapes) {
  EXPECT_EQ(MVHapticPalette::strength(0), 0.42);
  EXPECT_EQ(MVHapticPalette::strength(-1), 0.42);
  EXPECT_EQ(MVHapticPalette::strength(NAN), 0.42);  // never reaches an integer amplitude
  // The strength runs in a line from 0.42 at scale 0 to 1 at scale 1, so the middle is 0.42 + 0.58
  // / 2 = 0.71. Scales outside that range are held at its ends.
  EXPECT_NEAR(MVHapticPalette::strength(0.5), 0.71, 1e-12);
  EXPECT_EQ(MVHapticPalette::strength(2), 1.0);
  EXPECT_EQ(MVHapticPalette::shape(G::click, 1), (std::vector<Seg>{{40, 255}}));
  // Amplitudes are whole numbers: 0.42 * 255 = 107.1 becomes 107.
  EXPECT_EQ(MVHapticPalette::shape(G::click, 0), (std::vector<Seg>{{40, 107}}));
  EXPECT_EQ(MVHapticPalette::shape(G::lowTick, 0), (std::vector<Seg>{{18, 69}}));
  EXPECT_EQ(MVHapticPalette::shape(G::click, NAN), (std::vector<Seg>{{40, 107}}));
}

// Strokes of each gesture at full strength, as the engine gets them.
TEST(HapticVocabulary, StrokesPerGesture) {
  using S = MVHapticStroke;
  // A stroke reads start, length, intensity, sharpness and whether it is a tap. A tick is a tap
  // alone, of length 0.
  EXPECT_EQ(MVHapticPalette::strokes(G::tick, 1), (std::vector<S>{{0, 0, 216 / 255.0, 0.8, true}}));
  EXPECT_EQ(MVHapticPalette::strokes(G::thud, 1),
            (std::vector<S>{{0, 0, 1.0, 0.3, true},
                            {0, 100, 1.0, 0.15, false},
                            {100, 60, 140 / 255.0, 0.15, false},
                            {160, 70, 76 / 255.0, 0.15, false},
                            {230, 70, 30 / 255.0, 0.15, false}}));
  // The tap takes the strength as it is, 0.42, while the buzz takes the rounded amplitude, 107 /
  // 255 or about 0.4196. The two must not be compared as equal.
  EXPECT_EQ(MVHapticPalette::strokes(G::click, 0),
            (std::vector<S>{{0, 0, 0.42, 0.75, true}, {0, 40, 107 / 255.0, 0.5, false}}));
  const auto rise = MVHapticPalette::strokes(G::slowRise, 1);
  ASSERT_EQ(rise.size(), 10U);
  EXPECT_EQ(rise.front().intensity, 38 / 255.0);
  // Ten segments of 50 ms make up the 500 ms rise, so the last one starts at 450.
  EXPECT_EQ(rise.back(), (S{450, 50, 1.0, 0.3, false}));
  const auto spin = MVHapticPalette::strokes(G::spin, 1);
  EXPECT_EQ(spin.size(), 5U);
  EXPECT_FALSE(spin.front().transient);
}

// Every gesture's events at full strength: how many, whether a tap leads, the head's and the
// body's sharpness, and where the last event starts.
TEST(HapticVocabulary, EventsOfEveryGesture) {
  // A sharpness of -1 means that the gesture has no such stroke, and the check for it is left out.
  struct Row {
    G gesture;
    std::size_t events;
    bool head;
    double headSharpness, bodySharpness;
    int lastAt;
  };
  const Row rows[] = {
      {G::click, 2, true, 0.75, 0.5, 0},      {G::tick, 1, true, 0.8, -1, 0},
      {G::lowTick, 1, true, 0.4, -1, 0},      {G::thud, 5, true, 0.3, 0.15, 230},
      {G::spin, 5, false, -1, 0.55, 104},     {G::quickRise, 5, false, -1, 0.35, 120},
      {G::slowRise, 10, false, -1, 0.3, 450}, {G::quickFall, 4, false, -1, 0.4, 75},
      {G::hold, 1, false, -1, 0.5, 0},
  };
  for (const auto& r : rows) {
    const auto strokes = MVHapticPalette::strokes(r.gesture, 1);
    const std::string name(platform::rawValue(r.gesture));
    ASSERT_EQ(strokes.size(), r.events) << name;
    EXPECT_EQ(strokes.front().transient, r.head) << name;
    if (r.head) {
      EXPECT_EQ(strokes.front().sharpness, r.headSharpness) << name;
    }
    if (r.bodySharpness >= 0) {
      EXPECT_EQ(strokes.back().sharpness, r.bodySharpness) << name;
    }
    EXPECT_EQ(strokes.back().at, r.lastAt) << name;
    int end = 0;
    for (const auto& st : strokes) end = std::max(end, st.at + st.ms);
    // A lone tap has length 0, so for tick and lowTick the end would be 0 and not the drawn 26 or
    // 18 ms.
    if (!r.head || r.bodySharpness >= 0) {
      EXPECT_EQ(end, MVHapticPalette::drawnLength(r.gesture)) << name;
    }
  }
}

TEST(HapticVocabulary, PiecesRenderPartByPart) {
  const MVHapticPiece piece{{0, {{G::click, 1, 0}, {G::tick, 1, 50}}}, {500, {{G::tick, 1, 0}}}};
  const auto strokes = MVHapticPalette::waveform().strokes(piece);
  // The click gives two strokes, tap and buzz, and each tick gives one, so index 2 is the first
  // tick.
  ASSERT_EQ(strokes.size(), 4U);
  EXPECT_EQ(strokes[2].at, 90);  // 40 ms click, then 50 ms of silence
  // A part's start counts from the start of the piece, not from the end of the part before, which
  // is at 116.
  EXPECT_EQ(strokes[3].at, 500);
  EXPECT_TRUE(MVHapticPalette::silent().strokes(piece).empty());
  const MVHapticPart part{0, {{G::click, 1, 0}, {G::thud, 1, 10}}};
  EXPECT_EQ(part.length(MVHapticPalette::waveform()), 350);
}

TEST(HapticVocabulary, PrimitivesExpandToWhatTheDeviceHas) {
  using St = MVHapticStep;
  // The table lists the gestures the device has, with their lengths in ms.
  const MVHapticPalette three{MVHapticPalette::Kind::primitives,
                              {{G::click, 20}, {G::quickRise, 150}, {G::quickFall, 100}}};
  // The delay of 5 moves to the first replacement, and the second follows without a gap.
  EXPECT_EQ(three.expand({G::spin, 1, 5}),
            (std::vector<St>{{G::quickRise, 0.7, 5}, {G::quickFall, 0.7, 0}}));
  // Without a lowTick a much weaker click stands in, at 0.36 of the asked scale.
  const auto low = three.expand({G::lowTick, 1, 0});
  ASSERT_EQ(low.size(), 1U);
  EXPECT_EQ(low[0].gesture, G::click);
  EXPECT_NEAR(low[0].scale, 0.36, 1e-12);
  const MVHapticPalette two{MVHapticPalette::Kind::primitives,
                            {{G::quickRise, 150}, {G::quickFall, 100}}};
  // With neither a tick nor a click to fall back on, the note vanishes; a rise or a fall does not
  // replace a short tap.
  EXPECT_TRUE(two.expand({G::tick, 1, 0}).empty());
  EXPECT_TRUE(two.expand({G::lowTick, 1, 0}).empty());
  EXPECT_EQ(two.expand({G::thud, 1, 30}), (std::vector<St>{{G::quickFall, 0.8, 0}}));
  EXPECT_EQ(two.expand({G::hold, 1, 30}), (std::vector<St>{{G::quickFall, 1, 0}}));
  // The waveform palette draws every gesture itself, so a step comes back unchanged.
  EXPECT_EQ(MVHapticPalette::waveform().expand({G::hold, 1, 30}),
            (std::vector<St>{{G::hold, 1, 30}}));
  EXPECT_FALSE(
      MVHapticPalette(MVHapticPalette::Kind::primitives, MVHapticPalette::s23PrimitiveLengths())
          .has(G::hold));
  // The length is the device's own 20 ms from the table, not the 40 ms that is drawn.
  EXPECT_EQ(three.length(G::click), 20);
}

}  // namespace
}  // namespace MarvaneDesign
