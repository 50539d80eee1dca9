#pragma once

// The waveform's arithmetic: how many bars fit a width, how tall each bar is against the
// note's own levels, and where a fraction of the note sits along the strip in either reading
// direction.
//
//   const int n = MVVoiceWave::count(width);            // floor((width + 2) / 5)
//   auto heights = MVVoiceWave::bars(levels, n);        // each in [3, 22]
//   MVVoiceBars kept;  kept.bars(levels, n);            // sorted once per (levels, count)

#include <cstdint>
#include <vector>

namespace MarvaneChat {

namespace MVVoiceWave {
inline constexpr double barWidth = 3;
inline constexpr double gap = 2;
inline constexpr double height = 22;
inline constexpr double lowest = 3;
inline constexpr double flat = 4;  // every bar of a note without levels
// No width makes more bars than this, however wide (or infinite) it is.
inline constexpr int mostBars = 2000;

// The bars that fit: floor((width + gap) / (barWidth + gap)) for a width above 0, else 0.
int count(double width);
// The level the bars scale against: the 95th percentile of the levels (not empty).
std::int64_t reference(const std::vector<std::int64_t>& levels);
// `count` bar heights: the loudest level of each bar's share of the levels against the
// reference, between lowest and height; flat without levels, lowest when all are silent.
std::vector<double> bars(const std::vector<std::int64_t>& levels, int count);
// The x of a fraction (clamped to 0...1) along the width, from the right in right-to-left.
double offset(double fraction, double width, bool rightToLeft);
// The fraction (0...1) of an x along the width; 0 without a width.
double fraction(double x, double width, bool rightToLeft);
}  // namespace MVVoiceWave

// The bars of the last (levels, count) asked for, kept: a playing note redraws every frame and
// its levels stay the same, so the sort runs once per note and width instead of once a frame.
class MVVoiceBars {
 public:
  const std::vector<double>& bars(const std::vector<std::int64_t>& levels, int count);

 private:
  std::vector<std::int64_t> levels_;
  int count_ = -1;
  std::vector<double> bars_;
};

}  // namespace MarvaneChat
