#pragma once

// The twelve kinds of feedback the kit's controls give, and the platform feedback each
// one asks for (a success, a selection tick, an error, or an impact of a weight or a
// flexibility at an intensity).
//
//   feedback(MVHaptic::toggle)   // impact, light weight, intensity 0.7

#include <optional>

#include "agent/ui/recorders.hpp"

namespace MarvaneDesign {

enum class MVHaptic {
  confirm,
  tick,
  reject,
  controlTap,
  menuOpen,
  commit,
  toggle,
  clear,
  armTick,
  glide,
  settle,
  scrubTick
};

struct MVSensoryFeedback {
  enum class Kind { success, selection, error, impact };
  enum class Weight { light, medium, heavy };
  enum class Flexibility { rigid, solid, soft };

  Kind kind = Kind::selection;
  // An impact names either its weight or its flexibility.
  std::optional<Weight> weight{};
  std::optional<Flexibility> flexibility{};
  double intensity = 1;

  friend bool operator==(const MVSensoryFeedback&, const MVSensoryFeedback&) = default;
};

MVSensoryFeedback feedback(MVHaptic kind);

// The closest request the interface layer's feedback devices take: they know impacts
// only by weight and play no intensity, so soft impacts play light and rigid ones medium.
ui::HapticFeedback nearestPlatformFeedback(const MVSensoryFeedback& feedback);

}  // namespace MarvaneDesign
