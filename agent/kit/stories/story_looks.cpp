/*
 * Gives the faces and gestures of the stories their text names by using the enum value as a table
 * index, so each table must follow its enum's order.
 */
#include "agent/kit/stories/story_looks.hpp"

namespace MarvaneDesign::stories {

const char* name(MVFace face) {
  static constexpr std::array<const char*, kAllFaces.size()> names{
      "happy", "joy",  "excited", "surprised", "thinking",   "calm",   "sad",   "caring", "worried",
      "proud", "love", "oops",    "firm",      "determined", "wonder", "watch", "hopeful"};
  const auto i = static_cast<std::size_t>(face);
  // A negative value becomes a huge index in the cast, so it gives "?" too.
  return i < names.size() ? names[i] : "?";
}

const char* name(MVGesture gesture) {
  static constexpr std::array<const char*, kAllGestures.size()> names{
      "idle", "cheer", "point", "stop", "hug", "think", "heart", "wave"};
  const auto i = static_cast<std::size_t>(gesture);
  return i < names.size() ? names[i] : "?";
}

}  // namespace MarvaneDesign::stories
