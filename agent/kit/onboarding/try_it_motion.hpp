#pragma once

// The try-it scenes' motion: the table of moments they are timed by, the frames of the spark
// landing and of the passed hero, try-it versions of the set-up frames, eased entrance
// windows, the streak clock's text and roll, two bumps and three rumbles. Every frame is a
// plain value computed from the scene time in milliseconds.
//
//   MVSparkFrame f = MVTryItMotion::spark(t);   // f.sparkDy: −150 while it waits, 0 landed
//   std::string s = MVTryItMotion::clockText(3'723'000);   // "01:02:03"
//
// Pure; any thread.

#include <string>

#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/setup_motion.hpp"
#include "agent/kit/stories/story_looks.hpp"

namespace MarvaneDesign {

namespace MVTryItTimes {
inline constexpr double sparkFadeIn = 80;
inline constexpr double wonderAt = 200;
inline constexpr double sparkShows = 250;
inline constexpr double sparkLands = 700;
inline constexpr double fallTime = 450;
inline constexpr double specksTime = 320;
inline constexpr double hopFrom = 720;
inline constexpr double hopTo = 1060;
inline constexpr double hopHeight = 10;
inline constexpr double flareFrom = 780;
inline constexpr double flareTo = 1100;
inline constexpr double glowFrom = 700;
inline constexpr double glowTo = 1200;
inline constexpr double staggerSecond = 820;
inline constexpr double lineFrom = 1050;
inline constexpr double lineTo = 1350;
inline constexpr double tagFrom = 1200;
inline constexpr double tagTo = 1500;
inline constexpr double staggerFourth = 1150;
inline constexpr double happyAgain = 1900;
inline constexpr double pushBack = 280;
inline constexpr double narrowFourth = 400;
inline constexpr double spare330 = 330;
inline constexpr double riseTime = 300;
inline constexpr double pushFrom = 200;
inline constexpr double ring1From = 220;
inline constexpr double ring2From = 320;
inline constexpr double ringTime = 500;
inline constexpr double proudAt = 760;
inline constexpr double checkPops = 800;
inline constexpr double blockAt = 700;
inline constexpr double bumpFrom = 450;
inline constexpr double bumpTime = 380;
inline constexpr double lateFrom = 600;
inline constexpr double lateTime = 450;
inline constexpr double joltTime = 380;
inline constexpr double spare1450 = 1450;
inline constexpr double spare800 = 800;
inline constexpr double spare150 = 150;
}  // namespace MVTryItTimes

struct MVSparkFrame {
  stories::MVFace face = stories::MVFace::happy;
  double kipY = 0, kipAlpha = 0;
  double sparkDy = 0, sparkTurn = 0, sparkScaleX = 1, sparkScaleY = 1, sparkAlpha = 0;
  double trailAlpha = 0, flare = 0, ripple = -1, specks = -1;
  double glow = 0, line = 0, tag = 0, tagAlpha = 0;
  friend bool operator==(const MVSparkFrame&, const MVSparkFrame&) = default;
};

struct MVPassedFrame {
  stories::MVFace face = stories::MVFace::firm;
  stories::MVGesture gesture = stories::MVGesture::stop;
  double push = 0, kipY = 0, kipAlpha = 0;
  double ring1 = -1, ring2 = -1;
  double check = 0, labelAlpha = 0, labelX = 0;
  friend bool operator==(const MVPassedFrame&, const MVPassedFrame&) = default;
};

namespace MVTryItMotion {
MVSparkFrame spark(double t);
MVPassedFrame passed(double t);
// hours:minutes:seconds of the whole seconds in `ms` (64-bit, never below zero), with as many
// hour digits as needed; a time that is not a number reads as zero.
std::string clockText(double ms);
MVShieldFrame shieldOn(double t);
MVShieldFrame shieldBlock(double t);
MVStepFrame stepDenied(double t);
double staggerWide(int index, double t);
double staggerNarrow(int index, double t);
double staggerRows(int index, double t);
double enterAfter(bool late, double t);
double enterEarly(double t);
double enterLate(double t);
double roll(double t);
double bump(double t);
double jolt(double t);
const MVRumble& landRumble();
const MVRumble& passRumble();
const MVRumble& blockRumble();
}  // namespace MVTryItMotion

}  // namespace MarvaneDesign
