/*
 * Checks how timed calls of weighted voices are compiled into one optional piece per cue. Calls
 * that overlap are settled by weight: the lighter one moves a little, falls back to its shorter
 * form, loses single notes if it is loose, or is dropped. Most results are compared as absolute
 * start times in milliseconds, rebuilt by rendering the pieces with the waveform palette. The rest
 * look at the parts directly, for their note counts, delays and breaks.
 */
#include "agent/kit/moments/haptic_score.hpp"

#include <gtest/gtest.h>

namespace MarvaneDesign {
namespace {

using G = MVHapticGesture;
const MVHapticPalette& waveform = MVHapticPalette::waveform();

// The absolute start of every note of a score's pieces, with their cue times.
std::vector<int> starts(const MVHapticScore& score, const std::vector<int>& cues) {
  // A click renders as a tap and a buzz with the same start, so equal neighbours are merged into
  // one entry. A thud would still give several entries, as its later segments start at 100, 160
  // and 230 ms. The cues must hold a time for every piece.
  std::vector<int> out;
  for (std::size_t i = 0; i < score.pieces.size(); ++i) {
    if (!score.pieces[i]) continue;
    for (const auto& s : waveform.strokes(*score.pieces[i]))
      if (s.transient || s.ms > 0) {
        if (out.empty() || out.back() != cues[i] + s.at) out.push_back(cues[i] + s.at);
      }
  }
  return out;
}

TEST(HapticScore, SilentPaletteGivesNoPieces) {
  const auto score = MVHapticScore::compile({{0, 0, MVHapticVoice::of(1, G::click, 1)}}, {0, 100},
                                            MVHapticPalette::silent());
  // There is still one entry per cue, so indexes stay valid; the entries are empty. Indexes
  // outside the range, -1 and 2 here, read as empty as well.
  EXPECT_EQ(score.pieces.size(), 2U);
  EXPECT_FALSE(score.at(0));
  EXPECT_FALSE(score.at(-1));
  EXPECT_FALSE(score.at(2));
}

TEST(HapticScore, CollisionsShiftFallBackOrDrop) {
  // The first number of a voice is its weight, and the heavier voice keeps its time. A click lasts
  // 40 ms, so a rival at the same time would have to move by 40 and is dropped, while one at 15
  // needs only 25 and lands at 40.
  struct Row {
    const char* name;
    std::vector<MVHapticCall> calls;
    std::vector<int> starts;
  };
  MVHapticVoice loose = MVHapticVoice::of(1, G::click, 1);
  loose.loose = true;
  const MVHapticVoice phrase(1, false, {{G::click, 1, 0}, {G::thud, 1, 0}},
                             MVHapticVoice(1, false, {{G::tick, 1, 0}}));
  // The third value of a step is the silence before it. From 100 the tick ends at 126, the click
  // would end at 166, and 60 ms later the last tick starts at 226. The click that finds no place
  // still uses up its time; otherwise the last tick would come at 186.
  const MVHapticVoice loosePhrase(1, true, {{G::tick, 1, 0}, {G::click, 1, 0}, {G::tick, 1, 60}});
  const Row rows[] = {
      {"same time, lighter dropped",
       {{0, 0, MVHapticVoice::of(2, G::click, 1)}, {0, 0, MVHapticVoice::of(1, G::click, 1)}},
       {0}},
      {"same time, lighter loose still dropped",
       {{0, 0, MVHapticVoice::of(2, G::click, 1)}, {0, 0, loose}},
       {0}},
      {"lighter 15 ms later shifts to 25",
       {{0, 0, MVHapticVoice::of(2, G::click, 1)}, {15, 0, MVHapticVoice::of(1, G::click, 1)}},
       {0, 40}},
      // Heavy clicks at 50–90 and 140–180: the phrase's thud always meets the second, its
      // shorter tick fits once shifted by 10 (90–116).
      {"shorter form at a shift",
       {{50, 0, MVHapticVoice::of(2, G::click, 1)},
        {140, 0, MVHapticVoice::of(2, G::click, 1)},
        {80, 0, phrase}},
       {50, 90, 140}},
      // The loose phrase: tick 100–126 free, click 126–166 collides with the heavy click at
      // 130–170 at every shift, the last tick at 226 fits.
      {"loose notes one by one",
       {{130, 0, MVHapticVoice::of(2, G::click, 1)}, {100, 0, loosePhrase}},
       {100, 130, 226}},
  };
  for (const auto& r : rows) {
    const auto score = MVHapticScore::compile(r.calls, {0}, waveform);
    EXPECT_EQ(starts(score, {0}), r.starts) << r.name;
  }
}

TEST(HapticScore, RestsOnlyShorterFormPlacesNothing) {
  // A step of scale 0 is a rest. The shorter form holds nothing else, so it fits under the heavy
  // click but must add no note: the part keeps the heavy click alone.
  const MVHapticVoice voice(1, true, {{G::click, 1, 0}},
                            MVHapticVoice(1, false, {{G::click, 0, 0}}));
  const auto score = MVHapticScore::compile(
      {{0, 0, MVHapticVoice::of(2, G::click, 1)}, {0, 0, voice}}, {0}, waveform);
  ASSERT_TRUE(score.at(0));
  ASSERT_EQ(score.at(0)->size(), 1U);
  EXPECT_EQ(score.at(0)->front().notes.size(), 1U);
}

TEST(HapticScore, ACueUnderASoundingPhraseStartsNoPiece) {
  // The thud sounds from 0 to 300, so the cue at 200 falls inside it. Its click joins the first
  // piece, where its delay counts from the end of the thud: 310 - 300 = 10.
  const auto score = MVHapticScore::compile(
      {{0, 0, MVHapticVoice::of(1, G::thud, 1)}, {310, 1, MVHapticVoice::of(1, G::click, 1)}},
      {0, 200}, waveform);
  EXPECT_FALSE(score.at(1));
  const auto piece = score.at(0);
  ASSERT_TRUE(piece);
  const auto& part = piece->front();
  ASSERT_EQ(part.notes.size(), 2U);
  EXPECT_EQ(part.notes[1], (MVHapticNote{G::click, 1, 10}));
}

TEST(HapticScore, PartsHoldTenNotesAndBreakOnLongSilence) {
  std::vector<MVHapticCall> calls;
  // Clicks of 40 ms every 50 ms leave gaps of 10 ms, too short to break a part. The limit of ten
  // notes does it: the eleventh click starts at 10 * 50 = 500, which becomes the second part's
  // start.
  for (int i = 0; i < 12; ++i) calls.push_back({i * 50, 0, MVHapticVoice::of(1, G::click, 1)});
  auto score = MVHapticScore::compile(calls, {0}, waveform);
  ASSERT_EQ(score.at(0)->size(), 2U);
  EXPECT_EQ(score.at(0)->at(0).notes.size(), 10U);
  EXPECT_EQ(score.at(0)->at(1).after, 500);
  EXPECT_EQ(score.at(0)->at(1).notes.size(), 2U);

  // Here two notes are far below the limit, and the silence from 40 to 1200 ms splits them.
  score = MVHapticScore::compile(
      {{0, 0, MVHapticVoice::of(1, G::click, 1)}, {1200, 0, MVHapticVoice::of(1, G::click, 1)}},
      {0}, waveform);
  ASSERT_EQ(score.at(0)->size(), 2U);
  EXPECT_EQ(score.at(0)->at(1).after, 1200);
}

TEST(HapticScore, VoiceTimesAndLength) {
  const MVHapticVoice v(3, true, {{G::click, 0.6, 0}, {G::thud, 0.8, 10}},
                        MVHapticVoice(1, false, {{G::tick, 0.5, 0}}));
  EXPECT_EQ(v.times(1), v);
  // Scales are capped at 1: 0.6 and 0.8 would double to 1.2 and 1.6. The shorter form is scaled
  // along, 0.5 to 1, while weight and looseness stay as they were.
  const auto doubled = v.times(2);
  EXPECT_EQ(doubled.steps[0].scale, 1);
  EXPECT_EQ(doubled.steps[1].scale, 1);
  EXPECT_EQ(doubled.shorter()->steps[0].scale, 1);
  EXPECT_EQ(doubled.weight, 3);
  EXPECT_TRUE(doubled.loose);
  for (const auto& s : v.times(-1).steps) EXPECT_EQ(s.scale, 0);
  // Click 40, silence 10, thud 300. The shorter form does not count.
  EXPECT_EQ(v.length(waveform), 350);
  EXPECT_EQ(MVHapticVoice::of(1, G::click, 1).shorter(), nullptr);
}

}  // namespace
}  // namespace MarvaneDesign
