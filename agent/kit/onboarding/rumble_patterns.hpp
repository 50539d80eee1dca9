#pragma once

// The rumbles of the kit's scenes, built from a few times: a heartbeat when a streak is saved,
// taps and swells when a set-up step turns on or is refused, knocks and thumps in the try-it
// scenes, a racing heart in the stories. Every buzz is steady (the same strength at its start
// and end); strengths are written as levels out of 255. Playing is MVRumblePlayer's job.
//
//   player.play(MVRumblePatterns::tap(180, 450));   // a tap, then the finish at 450 ms
//
// Pure; any thread. Levels above 255 are clamped to full strength; counts and lengths that
// are not finite numbers give no buzzes of their own.

#include <utility>
#include <vector>

#include "agent/kit/moments/rumble.hpp"

namespace MarvaneDesign::MVRumblePatterns {

// (0, 60, 230), (60, 45, 100), then three fading ticks; made once.
const MVRumble& emberBeat();
MVRumble doubleTap(double at);
MVRumble knock(double at, double end);
MVRumble thump(double at, double end);
MVRumble tap(double at, double finishAt);
MVRumble tick(int level);
MVRumble tick(int level, double finishAt);
MVRumble fadeOut(double from);
MVRumble taps(const std::vector<double>& at, double finishAt);
MVRumble ticks(const std::vector<double>& at, double cue, double peak, double last);
// Steps are (time, big) pairs.
MVRumble steps(const std::vector<std::pair<double, bool>>& steps, double opening, double finishAt);
MVRumble swell(double tap, double from, double length, double end);
MVRumble racingHeart(double from, double to, double tail);

}  // namespace MarvaneDesign::MVRumblePatterns
