/*
 * Reads a course key as a tone by trimming, lower-casing and table lookup; whatever matches no raw
 * value becomes sky.
 */
#include "agent/kit/design/content/learn_key.hpp"

#include "platform/text/characters.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

MVLearnTone learnToneOfKey(const std::optional<std::string>& key) {
  const auto word =
      platform::text::lowercased(platform::text::trimmedSpacesAndTabs(key.value_or("")));
  return platform::fromRawValue<MVLearnTone>(word).value_or(MVLearnTone::sky);
}

}  // namespace MarvaneDesign
