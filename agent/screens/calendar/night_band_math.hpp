#pragma once

// The constants and arithmetic of the night band: one day from noon to the next noon across
// the band, the moon knob at bedtime (`from`) and the sun knob at wake (`to`). A band offset
// is a number of minutes after the noon at the leading end (0) up to the next noon (1440).
//
//   double bx = MVWideNightBandMath::x(MVWideNightBandMath::offset(1320), 1080);  // 640
//   auto part = MVWideNightBandMath::part({640, 146}, 1320, 420, 1080);           // bedtime
//   auto next = MVWideNightBandMath::shifted(*part, 1320, 420, 15);               // (1335, 420)
//
// Widths are the band view's whole width, insets included; the view draws and hit-tests with
// exactly these functions.

#include <optional>
#include <utility>
#include <vector>

#include "agent/screens/calendar/day_span.hpp"
#include "agent/screens/settings/sleep_dial_grip.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneCalendar::MVWideNightBandMath {

using Part = MarvaneSettings::MVSleepDialGrip::Part;

inline constexpr double height = 212;
inline constexpr double inset = 40;
inline constexpr double trackTop = 136;
inline constexpr double trackHeight = 20;
inline constexpr double knobSize = 44;
inline constexpr double marksY = 188;
inline constexpr ui::Size sleeperSize{140, 112};
// The track's centre line, on which the knobs sit.
inline constexpr double knobY = trackTop + trackHeight / 2;

// (minute − 720) mod 1440: noon is 0, midnight 720.
int offset(int minute);
// offset × max(width − 80, 0) / 1440 + 40, unrounded.
double x(int offset, double width);
// The real minute of the day under x (0 up to 1440): noon at and beyond either end, midnight
// at the centre. A position or width that is no number gives no number, which a drag ignores.
double minute(double x, double width);
// The knobs' band offsets (bedtime, wake); wake lies in 0...1440.
std::pair<int, int> offsets(int from, int to);
// The band offset of the middle of the night, 0 to 1439.
int middle(int from, int to);
// The stretches of the band the night fills: none for a night of length 0, two when it runs
// past the trailing noon.
std::vector<MVClosedRange> segments(int from, int to);
// What a pointer at `p` grabs: a knob within 26 points of its centre (the nearer, bedtime on
// a tie), else the night's fill within 24 points of the centre line, else nothing.
std::optional<Part> part(ui::Point p, int from, int to, double width);
// The window with `which` moved by `step` minutes, or none when it would last under 60 or
// over 1380 minutes.
std::optional<std::pair<int, int>> shifted(Part which, int from, int to, int step);

}  // namespace MarvaneCalendar::MVWideNightBandMath
