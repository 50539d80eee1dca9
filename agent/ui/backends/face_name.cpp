/*
 * Turns a view's font into the family and numeric weight that the font library puts in its Pango
 * description. System fonts get a fixed family; a named face is split at its last dash and the
 * tail looked up as a style.
 */
#include "agent/ui/backends/face_name.hpp"

#include <array>
#include <utility>

namespace ui::backends {

namespace {

// Matched exactly, case included: "Nunito-bold" finds no entry here.
constexpr std::array<std::pair<std::string_view, int>, 10> kStyles{{
    {"Thin", 100},
    {"ExtraLight", 200},
    {"UltraLight", 200},
    {"Light", 300},
    {"Regular", 400},
    {"Medium", 500},
    {"SemiBold", 600},
    {"Bold", 700},
    {"ExtraBold", 800},
    {"Black", 900},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kSpacedFamilies{{
    {"DMSans", "DM Sans"},
}};

std::string familyName(std::string_view written) {
  for (const auto& [joined, spaced] : kSpacedFamilies)
    if (written == joined) return std::string(spaced);
  return std::string(written);
}

}  // namespace

int cssWeight(FontWeight weight) {
  switch (weight) {
    case FontWeight::ultraLight:
      return 200;
    case FontWeight::thin:
      return 100;
    case FontWeight::light:
      return 300;
    case FontWeight::regular:
      return 400;
    case FontWeight::medium:
      return 500;
    case FontWeight::semibold:
      return 600;
    case FontWeight::bold:
      return 700;
    case FontWeight::heavy:
      return 800;
    case FontWeight::black:
      return 900;
  }
  return 400;
}

FaceQuery faceQuery(const Font& font) {
  if (font.isSystem())
    return {std::string(font.design == FontDesign::rounded ? kRoundedSystemFamily : kSystemFamily),
            cssWeight(font.weight)};
  std::string_view name = font.face;
  // The last dash splits the name, so "A-B-Bold" gives family "A-B" at 700, whatever the font's
  // own weight.
  if (auto dash = name.rfind('-'); dash != std::string_view::npos) {
    std::string_view style = name.substr(dash + 1);
    for (const auto& [styleName, weight] : kStyles)
      if (style == styleName) return {familyName(name.substr(0, dash)), weight};
  }
  // An unlisted style lands here with the name whole: "DMSans-Italic" misses the spacing table and
  // stays as written.
  return {familyName(name), cssWeight(font.weight)};
}

}  // namespace ui::backends
