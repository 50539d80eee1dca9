/*
 * Gives each text style its point size and makes the system font for a style from it.
 */
#include "agent/ui/font.hpp"

namespace ui {

double pointSize(TextStyle style) {
  switch (style) {
    case TextStyle::largeTitle:
      return 26;
    case TextStyle::title:
      return 22;
    case TextStyle::title2:
      return 17;
    case TextStyle::title3:
      return 15;
    case TextStyle::headline:
      return 13;
    case TextStyle::subheadline:
      return 11;
    case TextStyle::body:
      return 13;
    case TextStyle::callout:
      return 12;
    case TextStyle::footnote:
      return 10;
    case TextStyle::caption:
      return 10;
    case TextStyle::caption2:
      return 10;
  }
  return 13;
}

Font Font::style(TextStyle s) {
  // The style is kept as relativeTo, so scaled() resizes this font. Headline shares body's 13
  // points and differs by weight.
  return {"", pointSize(s), s == TextStyle::headline ? FontWeight::bold : FontWeight::regular, s,
          false};
}

}  // namespace ui
