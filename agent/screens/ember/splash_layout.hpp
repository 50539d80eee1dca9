#pragma once

// What one frame of the mascot's splash draws, as a pure function of its two clocks (the
// entrance time t and the leave time L, in milliseconds), how it leaves, its size and, in a
// fly, the hand-off spot and its own box:
//
//   SplashFrame f = splashFrame({.t = 420, .leave = SplashLeave::hold, .size = {800, 600}});
//   f.mascot.scaleY;        // the squash of the entrance at 420 ms
//   f.letters[0].opacity;   // "M" fading in
//
// The keyframe tracks are SplashTrack values: steps of (time, value, curve), each curve used
// on the way to its step.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneEmber {

// An easing curve: linear, or a cubic Bézier from (0, 0) to (1, 1) by its control points.
struct SplashCurve {
  bool linear = true;
  double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  double operator()(double progress) const;

  static SplashCurve straight() { return {}; }
  static SplashCurve inOut() { return {false, 0.42, 0, 0.58, 1}; }
  static SplashCurve out() { return {false, 0, 0, 0.58, 1}; }
  static SplashCurve overshoot() { return {false, 0.34, 1.56, 0.64, 1}; }
  static SplashCurve softOut() { return {false, 0.25, 0.46, 0.45, 0.94}; }
  static SplashCurve softIn() { return {false, 0.55, 0.085, 0.68, 0.53}; }
  static SplashCurve softOvershoot() { return {false, 0.3, 1.22, 0.45, 1}; }
};

struct SplashTrack {
  struct Step {
    double at = 0;
    double value = 0;
    SplashCurve curve{};
  };
  std::vector<Step> steps;

  // 0 without steps; the first value at or before the first step (or for a time that is
  // not a number); the last after the last; between two steps, the later step's curve.
  double value(double t) const;
};

// The tilt of the entrance over its phase; degrees are 0.18 times it.
double splashWiggle(double t);

enum class SplashLeave { hold, fly, fade };

inline constexpr std::string_view kSplashWord = "Marvane";
inline constexpr double kSplashMascotWidth = 176;
inline constexpr double kSplashMascotHeight = 548.0 / 3;
inline constexpr double kSplashWordGap = 34;

struct SplashInputs {
  double t = 0;
  double L = 0;
  SplashLeave leave = SplashLeave::hold;
  ui::Size size{};
  std::optional<ui::Rect> spot{};
  ui::Rect box{};
};

struct SplashFrame {
  double background = 1;  // opacity of the page colour
  double wordFade = 0;    // W: the wordmark at 1 − W, moved down 6 W
  double opacity = 1;     // F: the whole frame
  struct Mascot {
    double x = 0, y = 0;  // the top-left corner of its 176 × 182.67 frame
    double scaleX = 1, scaleY = 1;
    double degrees = 0;  // about the frame's bottom centre
    double opacity = 1;
  } mascot;
  struct Letter {
    double opacity = 0, scale = 0.86, drop = 20;
  };
  std::array<Letter, kSplashWord.size()> letters{};
  struct Sparkle {
    ui::Point centre{};
    double degrees = 0;
    double scale = 0;  // the unit star scaled by this
    ui::Color color;
  };
  std::vector<Sparkle> sparkles;
  // Where the wordmark's row sits: its top.
  double wordTop = 0;
};

SplashFrame splashFrame(const SplashInputs& in);

// The sparkles' star: a closed path in unit coordinates, tip to tip 2.
ui::Path splashStar();

}  // namespace MarvaneEmber
