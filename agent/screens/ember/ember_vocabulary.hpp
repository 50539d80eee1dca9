#pragma once

// The mascot's vocabularies. Their raw values are the numbers the animation's view model
// reads ("mood", "pose", "wear"); the stage is the shared EmberStage, by its position.
//
//   auto mood = emberMood(7);              // EmberMood::calm; nothing outside 0 to 21
//   int n = static_cast<int>(EmberPose::wave);   // 9

#include <array>
#include <optional>

#include "agent/core/ember_stage.hpp"

namespace MarvaneEmber {

using MarvaneCore::EmberStage;

enum class EmberMood : int {
  happy,
  joy,
  excited,
  wink,
  surprised,
  thinking,
  sleepy,
  calm,
  sad,
  caring,
  worried,
  proud,
  love,
  oops,
  firm,
  laugh,
  determined,
  wonder,
  watch,
  hopeful,
  teary,
  cry,
};
inline constexpr int kEmberMoodCount = 22;

enum class EmberPose : int { idle, cheer, point, stop, hug, think, shrug, heart, breathe, wave };
inline constexpr int kEmberPoseCount = 10;

enum class EmberWear : int { none, shades, bow, party, scarf };
inline constexpr int kEmberWearCount = 5;

std::optional<EmberMood> emberMood(int raw);
std::optional<EmberPose> emberPose(int raw);
std::optional<EmberWear> emberWear(int raw);

// The number the animation is given for a mood: shades leave only some expressions
// visible, so under them every other mood shows as calm.
int animationMood(EmberMood mood, EmberWear wear);

}  // namespace MarvaneEmber
