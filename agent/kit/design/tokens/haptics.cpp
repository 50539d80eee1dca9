/*
 * Maps each haptic moment to a feedback request, then narrows that request to one value the
 * platform can play. feedback() picks the kind and builds impacts through the two impact()
 * overloads; nearestPlatformFeedback() takes its result and reads the kind first, then the weight,
 * then the flexibility. Neither keeps any state.
 */
#include "agent/kit/design/tokens/haptics.hpp"

namespace MarvaneDesign {

namespace {

using Kind = MVSensoryFeedback::Kind;
using Weight = MVSensoryFeedback::Weight;
using Flexibility = MVSensoryFeedback::Flexibility;

// The argument's type picks the overload, and each fills one optional and leaves the other empty.
MVSensoryFeedback impact(Weight weight, double intensity) {
  return {Kind::impact, weight, std::nullopt, intensity};
}
MVSensoryFeedback impact(Flexibility flexibility, double intensity) {
  return {Kind::impact, std::nullopt, flexibility, intensity};
}

}  // namespace

MVSensoryFeedback feedback(MVHaptic kind) {
  switch (kind) {
    case MVHaptic::confirm:
    case MVHaptic::commit:
      return {Kind::success};
    case MVHaptic::tick:
    case MVHaptic::scrubTick:
      return {Kind::selection};
    case MVHaptic::reject:
      return {Kind::error};
    case MVHaptic::controlTap:
      return impact(Weight::light, 1.0);
    case MVHaptic::menuOpen:
    case MVHaptic::settle:
      return impact(Flexibility::soft, 1.0);
    case MVHaptic::toggle:
      return impact(Weight::light, 0.7);
    case MVHaptic::clear:
    case MVHaptic::glide:
      return impact(Flexibility::soft, 0.6);
    case MVHaptic::armTick:
      return impact(Flexibility::rigid, 0.8);
  }
  // Every enumerator returns above, so only a value outside them gets here.
  return {Kind::selection};
}

ui::HapticFeedback nearestPlatformFeedback(const MVSensoryFeedback& feedback) {
  switch (feedback.kind) {
    case Kind::success:
      return ui::HapticFeedback::success;
    case Kind::selection:
      return ui::HapticFeedback::selection;
    case Kind::error:
      return ui::HapticFeedback::error;
    case Kind::impact:
      break;
  }
  // Weight wins when both are set. Toggle (light, 0.7) and controlTap (light, 1.0) both give
  // impactLight.
  if (feedback.weight) {
    switch (*feedback.weight) {
      case Weight::light:
        return ui::HapticFeedback::impactLight;
      case Weight::medium:
        return ui::HapticFeedback::impactMedium;
      case Weight::heavy:
        return ui::HapticFeedback::impactHeavy;
    }
  }
  // Rigid, solid and an impact with neither field set end as medium.
  if (feedback.flexibility == Flexibility::soft) return ui::HapticFeedback::impactLight;
  return ui::HapticFeedback::impactMedium;
}

}  // namespace MarvaneDesign
