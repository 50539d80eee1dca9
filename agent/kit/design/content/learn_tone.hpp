#pragma once

// The colour families of the learning screens' courses, the icon keys course data may
// name, and the course tile: the course's symbol in the tone's ink on a rounded square
// of the tone's tint.
//
//   auto tone = learnTone(" Leaf ");                    // MVLearnTone::leaf
//   MVCourseTile{.iconKey = "moon", .tone = tone, .size = 64, .radius = 18}

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "agent/ui/view.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

enum class MVLearnTone { grape, leaf, sun, sky, coral, ink, night };

inline constexpr platform::RawValueTable<MVLearnTone, 7> kLearnToneWords{{
    {MVLearnTone::grape, "grape"},
    {MVLearnTone::leaf, "leaf"},
    {MVLearnTone::sun, "sun"},
    {MVLearnTone::sky, "sky"},
    {MVLearnTone::coral, "coral"},
    {MVLearnTone::ink, "ink"},
    {MVLearnTone::night, "night"},
}};
constexpr const auto& rawValueTable(MVLearnTone) { return kLearnToneWords; }

// The tone a word from course data names, after trimming white space at both ends and
// lower-casing it; sky for a missing word or one that names no tone.
MVLearnTone learnTone(const std::optional<std::string>& word);

// The soft fill behind a course's symbol, and the colour of the symbol on it.
ui::Color tint(MVLearnTone tone);
ui::Color ink(MVLearnTone tone);

namespace MVCourseIcon {
inline constexpr std::array<std::string_view, 12> keys{
    "brain",  "heart", "path",   "pledge", "users",   "leaf",
    "sprout", "moon",  "shield", "target", "compass", "star",
};
// The symbol for an icon key, after trimming blanks (spaces and tabs) at both ends and
// lower-casing it; "book" for a missing or unknown key.
std::string symbol(const std::optional<std::string>& key);
}  // namespace MVCourseIcon

struct MVCourseTile {
  std::optional<std::string> iconKey{};
  MVLearnTone tone = MVLearnTone::sky;
  double size = 0;    // the square's side, points
  double radius = 0;  // its corner radius, points

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
