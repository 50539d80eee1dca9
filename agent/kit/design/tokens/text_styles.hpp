#pragma once

// The kit's ten text styles, from the 72-point hero to the 12-point overline, each a
// face, size and line height that scale with one of the platform's text styles. The
// display styles take the display face of the interface language.
//
//   mvText(ui::Text("Day 12"), MVTextStyle::headline)   // language from the environment
//   mvTextStyle(ui::Text("Settings"), MVTextStyle::body) // its own case inside capitals
//   textStyleSpec(MVTextStyle::hero, "pl").face          // "Nunito-ExtraBold"

#include <array>
#include <string>
#include <string_view>

#include "agent/ui/font.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

enum class MVTextStyle {
  hero,
  display,
  headline,
  title,
  subtitle,
  bodyLarge,
  body,
  label,
  caption,
  overline
};

inline constexpr std::array<MVTextStyle, 10> kAllTextStyles{
    MVTextStyle::hero,     MVTextStyle::display,   MVTextStyle::headline, MVTextStyle::title,
    MVTextStyle::subtitle, MVTextStyle::bodyLarge, MVTextStyle::body,     MVTextStyle::label,
    MVTextStyle::caption,  MVTextStyle::overline,
};

struct MVTextStyleSpec {
  std::string face;
  double size = 0;                                 // points
  double lineHeight = 0;                           // points
  ui::TextStyle relativeTo = ui::TextStyle::body;  // whose text-size setting scales it
  double tracking = 0;                             // points between letters
  bool uppercase = false;
  friend bool operator==(const MVTextStyleSpec&, const MVTextStyleSpec&) = default;

  // The face at its size, scaled with `relativeTo`.
  ui::Font font() const { return ui::Font::custom(face, size, relativeTo); }
  // Space added between lines: lineHeight − 1.2 × size, never below 0.
  double lineSpacing() const;
};

// The face, size and spacing of a style for the interface language `languageTag`, made anew on
// every call so that a change of language shows at the next build.
MVTextStyleSpec textStyleSpec(MVTextStyle style, std::string_view languageTag);

// `view` with the style's font (for the language the environment's appLanguage names),
// its line spacing and tracking, and capitals when the style asks for them.
ui::View mvText(ui::View view, MVTextStyle style);

// The same four settings, with the case set either way: capitals when the style asks for
// them, else the case reset to none, so that an enclosing textCase does not reach the
// styled text. The kit's components style their texts with this one.
ui::View mvTextStyle(ui::View view, MVTextStyle style);

}  // namespace MarvaneDesign
