#pragma once

#include <string>
#include <string_view>

#include "agent/ui/font.hpp"

namespace ui::backends {

// The family the text stack looks up and the weight on the 100-900 scale of type
// designers, for one font as views ask for it.
struct FaceQuery {
  std::string family;
  int weight = 400;
  friend bool operator==(const FaceQuery&, const FaceQuery&) = default;
};

// The Debian face that stands for the desktop's system face.
inline constexpr std::string_view kSystemFamily = "DejaVu Sans";
// And the kit's rounded face, for the system face's rounded design.
inline constexpr std::string_view kRoundedSystemFamily = "Nunito";

int cssWeight(FontWeight weight);

// Views name faces as "Family-Style" ("Nunito-Black", "DMSans-SemiBold") or by family
// alone ("Fredoka"). The style gives the weight; a family alone takes the font's own
// weight. Family names written without spaces are given their spaces back ("DMSans" is
// "DM Sans"); a style that is not a weight stays part of the family name.
FaceQuery faceQuery(const Font& font);

}  // namespace ui::backends
