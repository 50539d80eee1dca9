#pragma once

// The motion behind the mascot while a streak is saved: the phases of the save and the pure
// functions that turn a phase and the milliseconds since it began into a pose and a face.
//
//   MVKeepItPose p = MVKeepItMotion::pose(MVKeepItMotion::Phase::saved, true, t);
//   // p.y: −28 at the top of the jump (450 ms); p.sx, p.sy: squash and stretch
//
// Pure; any thread.

#include <span>
#include <string_view>

#include "agent/kit/moments/ease.hpp"
#include "agent/kit/stories/story_looks.hpp"

namespace MarvaneDesign {

// A horizontal and vertical offset (points, up negative) and horizontal and vertical scales.
struct MVKeepItPose {
  double x = 0, y = 0, sx = 1, sy = 1;
  friend bool operator==(const MVKeepItPose&, const MVKeepItPose&) = default;
};

namespace MVKeepItMotion {

enum class Phase { idle, busy, saved, failed, guest };
// "idle", "busy", "saved", "failed", "guest".
std::string_view text(Phase phase);

// wasBusy: the phase before was busy, so its lift eases away (or, for busy, starts full).
MVKeepItPose pose(Phase phase, bool wasBusy, double t);
stories::MVFace face(Phase phase, double t);
// A ring that starts at `start` and lasts 650 ms: its progress while strictly inside, else −1.
double ring(double t, double start);
// A keyframe track read with a half-cosine blend between neighbouring keys.
double track(std::span<const MVKey> keys, double t);

}  // namespace MVKeepItMotion
}  // namespace MarvaneDesign
