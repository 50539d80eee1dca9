/*
 * Turns raw numbers into the mascot's enums, giving nothing outside each range, and picks the mood
 * number the animation gets.
 */
#include "agent/screens/ember/ember_vocabulary.hpp"

namespace MarvaneEmber {

std::optional<EmberMood> emberMood(int raw) {
  // The cast relies on the enum's values running from 0 to the count minus 1 without gaps.
  if (raw < 0 || raw >= kEmberMoodCount) return std::nullopt;
  return static_cast<EmberMood>(raw);
}

std::optional<EmberPose> emberPose(int raw) {
  if (raw < 0 || raw >= kEmberPoseCount) return std::nullopt;
  return static_cast<EmberPose>(raw);
}

std::optional<EmberWear> emberWear(int raw) {
  if (raw < 0 || raw >= kEmberWearCount) return std::nullopt;
  return static_cast<EmberWear>(raw);
}

int animationMood(EmberMood mood, EmberWear wear) {
  if (wear == EmberWear::shades) {
    switch (mood) {
      case EmberMood::joy:
      case EmberMood::laugh:
      case EmberMood::calm:
      case EmberMood::sleepy:
      case EmberMood::cry:
        break;
      default:
        // Love (12) under shades becomes 7, while cry keeps its 21.
        return static_cast<int>(EmberMood::calm);
    }
  }
  return static_cast<int>(mood);
}

}  // namespace MarvaneEmber
