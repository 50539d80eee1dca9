#pragma once

// The timing side of the set-up flow: what changed in the list of permission steps, and the
// frames (plain records of numbers) that the shield and the step rows draw at each
// millisecond since that change. Nothing here keeps a clock: the set-up screen holds the time
// of the last change and computes the frames on every tick.
//
//   MVPowerMoment m = MVPowerMoment::between(previous, current);
//   MVStepFrame row = MVSetupMotion::step(m, 1, reduceMotion, t);
//   MVShieldFrame shield = MVSetupMotion::shield(m, t);
//
// Frames use −1 for a piece that is not drawn (ring, burst, shine). Pure; any thread.

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/said_timing.hpp"
#include "agent/kit/stories/story_looks.hpp"

namespace MarvaneDesign {

enum class MVPowerLook { later, next, done, denied };

struct MVPowerMoment {
  enum class Kind { arrive, rest, on, refused };
  Kind kind = Kind::arrive;
  int k = -1;  // the step that changed, −1 when none did
  std::vector<MVPowerLook> before;
  std::vector<MVPowerLook> after;
  friend bool operator==(const MVPowerMoment&, const MVPowerMoment&) = default;

  // A step turning on wins over one being refused; the lowest index wins among equals.
  static MVPowerMoment between(const std::optional<std::vector<MVPowerLook>>& previous,
                               const std::vector<MVPowerLook>& current);
  bool allOn() const;
  bool refusedNow() const;
  bool refusedBefore() const;
  int onCount() const;
  // The rumble that goes with the moment's start; none for arrive and rest.
  std::optional<MVRumble> rumble() const;
};

struct MVStepFrame {
  double later = 0, next = 0, done = 0, denied = 0;
  double check = 0;
  double ring = -1;
  double burst = -1;
  double shake = 0;
  double deniedLine = 0;
  double rail = 0;
  double rise = 1;
  friend bool operator==(const MVStepFrame&, const MVStepFrame&) = default;
};

struct MVShieldFrame {
  stories::MVFace face = stories::MVFace::happy;
  stories::MVGesture gesture = stories::MVGesture::idle;
  double hop = 0;
  double squashX = 1, squashY = 1;
  double shake = 0;
  double kipScale = 1, kipAlpha = 1;
  double shieldAlpha = 1, shieldScale = 1;
  double fill = 0;
  double solid = 0;
  double shine = -1;
  double seal = 0;
  double badge = 0;
  friend bool operator==(const MVShieldFrame&, const MVShieldFrame&) = default;

  static MVShieldFrame make(stories::MVFace face, stories::MVGesture gesture);
  static const MVShieldFrame& sealed();
};

namespace MVSetupTimes {
// The windows, periods and sizes the frame functions use, as they read them.
inline constexpr double shieldScale = 1.4;
inline constexpr double kipWidth = 109.2;
inline constexpr double tapAt = 180;
inline constexpr double lookFadeFrom = 150;
inline constexpr double lookFadeTo = 350;
inline constexpr double checkFrom = 180;
inline constexpr double checkTo = 480;
inline constexpr double hopFrom = 200;
inline constexpr double hopTo = 620;
inline constexpr double railFrom = 450;
inline constexpr double railTo = 750;
inline constexpr double nextFrom = 700;
inline constexpr double nextTo = 900;
inline constexpr double ringAfterOn = 950;
inline constexpr double sealBadgeFrom = 450;
inline constexpr double hubHoldEnd = 1300;
inline constexpr double ringPeriod = 1600;
inline constexpr double ringAfterArrive = 800;
inline constexpr double sealSolidFrom = 350;
inline constexpr double sealShineFrom = 250;
inline constexpr double refusedSwingFrom = 250;
inline constexpr double hubFadeFrom = 1150;
inline constexpr double hubFadeLength = 300;
inline constexpr double tellLength = 2500;

inline constexpr double appearTime = 320;
inline constexpr double appearLift = 8;
inline constexpr double tellFrom = 380;
inline constexpr double hubAfter = 200;
inline constexpr double hubHold = 1100;
inline constexpr double hubFadeTime = 300;
inline constexpr double rowLift = 12;
inline constexpr double tellScale = 150.0 / 91.0;
}  // namespace MVSetupTimes

struct MVHop {
  double hop = 0;
  double squashX = 1;
  double squashY = 1;
  friend bool operator==(const MVHop&, const MVHop&) = default;
};

struct MVLines {
  double plain = 0;
  double refused = 0;
};

struct MVRise {
  double progress = 0;
  double lift = 0;
};

struct MVTellPose {
  double scale = 1;
  double toGo = 0;
  double lift = 0;
  double shown = 0;
  bool walking = false;
};

namespace MVSetupMotion {
MVRumble onRumble(bool allOn);
const MVRumble& refusedRumble();
// The caller passes a row that is valid in both lists of the moment.
MVStepFrame step(const MVPowerMoment& moment, int row, bool reduceMotion, double t);
MVShieldFrame shield(const MVPowerMoment& moment, double t);
MVLines lines(const MVPowerMoment& moment, double t);
MVShieldFrame seal(double t, bool held);
MVHop hop(double t, double start, double end, double height);
double shake(double t);
MVRise rise(int row, double t);
}  // namespace MVSetupMotion

// The telling before the steps: the lines, the walk to the mascot's place and the hub.
struct MVTellTimes {
  std::vector<MVSaid> said;
  double lastUntil = 0;
  double walkAt = 0;
  double landed = 0;
  double hubAt = 0;
  friend bool operator==(const MVTellTimes&, const MVTellTimes&) = default;

  static MVTellTimes make(const std::vector<std::string>& lines, MVSaidPace pace);
  double end() const;
  double hubFade(double t) const;
  MVTellPose walk(const std::vector<MVSaid>& said, double t) const;
};

}  // namespace MarvaneDesign
