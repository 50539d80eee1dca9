/*
 * Holds the colours of the chapter hues in one switch, from which the small accessors each take a
 * single field. Chapter numbers and raw values become hues by a cast, after a clamp or a range
 * check. The tint is derived rather than stored, by mixing the surface with the hue's tone.
 */
#include "agent/kit/design/tokens/chapter_hue.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneDesign {

namespace {

// The rows below fill these fields by position, and all five have the same type, so a swapped pair
// would still compile.
struct HueColors {
  ui::Color face, lip, ink, text, tone;
};

HueColors colorsOf(MVChapterHue hue) {
  namespace P = MVPalette;
  const ui::Color white = ui::Color::white();
  switch (hue) {
    // Forest repeats leaf's colours, so chapters 1 and 6 look alike though their hues differ.
    case MVChapterHue::leaf:
    case MVChapterHue::forest:
      return {P::leaf700, ui::Color::hex(0x165A23), white, adaptiveColor(0x3F6B0E, 0xC4F28C),
              P::leaf500};
    case MVChapterHue::sky:
      return {P::sky700, ui::Color::hex(0x08507F), white, adaptiveColor(0x0B6AA8, 0x8FD3FF),
              P::sky500};
    case MVChapterHue::grape:
      return {P::grape600, P::grape800, white, adaptiveColor(0x6A3CCB, 0xBBA2FA), P::grape500};
    case MVChapterHue::sun:
      return {P::sun500, P::sun600, P::ink900, adaptiveColor(0x7A5000, 0xFFDC7A), P::sun500};
    case MVChapterHue::coral:
      return {P::coral600, P::coral700, white, adaptiveColor(0xB42A31, 0xFFA3A6), P::coral500};
    case MVChapterHue::gold:
      return {P::sun600, ui::Color::hex(0xB5800F), P::ink900, adaptiveColor(0x7A5000, 0xFFDC7A),
              P::sun600};
    case MVChapterHue::night:
      break;
  }
  // Reached by night, and by a value outside the enum. The tone is the lighter night300, not the
  // face colour as it is for sun and gold.
  return {P::night700, P::night900, white, adaptiveColor(0x33297A, 0xC8BBFF), P::night300};
}

}  // namespace

std::optional<MVChapterHue> chapterHueFromRawValue(int raw) {
  // Checked before the cast, so 0 and 9 give nothing here, whereas chapterHue turns them into leaf
  // and night.
  if (raw < 1 || raw > 8) return std::nullopt;
  return static_cast<MVChapterHue>(raw);
}

MVChapterHue chapterHue(int chapter) {
  return static_cast<MVChapterHue>(std::clamp(chapter, 1, 8));
}

ui::Color face(MVChapterHue hue) { return colorsOf(hue).face; }
ui::Color lip(MVChapterHue hue) { return colorsOf(hue).lip; }
ui::Color ink(MVChapterHue hue) { return colorsOf(hue).ink; }
ui::Color text(MVChapterHue hue) { return colorsOf(hue).text; }

ui::Color tone(MVChapterHue hue) { return colorsOf(hue).tone; }

// Kept apart from the table: these must stay the hues whose ink there is ink900, so change both
// together.
bool isLight(MVChapterHue hue) { return hue == MVChapterHue::sun || hue == MVChapterHue::gold; }

ui::Color tint(MVChapterHue hue) {
  return MVPalette::mix(MVColor::surface, colorsOf(hue).tone, 0.16, 0.22);
}

}  // namespace MarvaneDesign
