#pragma once

// The tone a course's key names, read as course data writes keys: blanks trimmed, letter case
// ignored, and a key broken over lines no key at all.
//
//   learnToneOfKey("  SUN ")   // MVLearnTone::sun
//   learnToneOfKey("sun\n")    // MVLearnTone::sky: line breaks are not trimmed
//
// learnTone (learn_tone.hpp) is the looser reading of a tone's word, which trims line breaks
// as well; the two are kept apart because their callers' data differ.

#include <optional>
#include <string>

#include "agent/kit/design/content/learn_tone.hpp"

namespace MarvaneDesign {

// Spaces and tabs trimmed at both ends, lower-cased, then looked up by raw value; sky for a
// missing key or one that names no tone.
MVLearnTone learnToneOfKey(const std::optional<std::string>& key);

}  // namespace MarvaneDesign
