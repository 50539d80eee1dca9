#pragma once

// The direction Pango lays a text's characters out in: the text's own, from its first strong
// character (a paragraph of English in a right-to-left window still reads left to right: "+2"
// stays "+2", its full stop at its end), and the window's for text with no strong character
// (numbers, punctuation). Where the lines stand is the layout's alignment, decided apart from
// this. The measurer and the renderer ask it of the same text, so both break and draw alike.

#include <fribidi.h>
#include <pango/pango.h>

#include <string_view>

#include "agent/ui/text_measurer.hpp"

namespace ui::backends::internal {

// The text's own direction, from its first strong character; neutral when it has none.
// Invalid UTF-8 ends the search.
inline PangoDirection ownDirectionOf(std::string_view text) {
  const gchar* at = text.data();
  const gchar* end = text.data() + text.size();
  while (at < end) {
    const gunichar c = g_utf8_get_char_validated(at, end - at);
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) break;
    const FriBidiCharType type = fribidi_get_bidi_type(c);
    if (FRIBIDI_IS_STRONG(type))
      return FRIBIDI_IS_RTL(type) ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
    at = g_utf8_next_char(at);
  }
  return PANGO_DIRECTION_NEUTRAL;
}

inline PangoDirection baseDirectionOf(PangoDirection own, LayoutDirection window) {
  if (own == PANGO_DIRECTION_LTR || own == PANGO_DIRECTION_RTL) return own;
  return window == LayoutDirection::rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
}

inline PangoDirection baseDirectionOf(std::string_view text, LayoutDirection window) {
  return baseDirectionOf(ownDirectionOf(text), window);
}

}  // namespace ui::backends::internal
