#pragma once

// The eight hues of the journey's chapters: the face and lip of a chapter's raised
// tiles, the colour of content on the face, its text colour, its vivid tone and its soft tint.
// The trail's pieces call the colour of content on the face `onFace` (here ink) and the text
// colour `ink` (here text): the two are never crossed.
//
//   auto hue = chapterHue(11);        // MVChapterHue::night: chapters past 8 stay night
//   fill(shape, face(hue)); Text(title).foregroundStyle(ink(hue));

#include <array>
#include <optional>

#include "agent/ui/color.hpp"

namespace MarvaneDesign {

// The raw value is the chapter it starts with.
enum class MVChapterHue { leaf = 1, sky, grape, sun, coral, forest, gold, night };

inline constexpr std::array<MVChapterHue, 8> kAllChapterHues{
    MVChapterHue::leaf,  MVChapterHue::sky,    MVChapterHue::grape, MVChapterHue::sun,
    MVChapterHue::coral, MVChapterHue::forest, MVChapterHue::gold,  MVChapterHue::night,
};

inline constexpr int rawValue(MVChapterHue hue) { return static_cast<int>(hue); }
// The hue of raw value 1 to 8; nothing for any other number.
std::optional<MVChapterHue> chapterHueFromRawValue(int raw);

// The hue of a chapter number, clamped to 1…8 first (chapter 0 is leaf, 40 is night).
MVChapterHue chapterHue(int chapter);

ui::Color face(MVChapterHue hue);
ui::Color lip(MVChapterHue hue);
// Content on the face: ink900 on the light hues (sun, gold), white on the others.
ui::Color ink(MVChapterHue hue);
// Text in the hue on the page, per appearance.
ui::Color text(MVChapterHue hue);
// The hue's vivid colour, which its tint is mixed from.
ui::Color tone(MVChapterHue hue);
// Whether the face takes dark content: sun and gold.
bool isLight(MVChapterHue hue);
// The surface tinted 16 % (light) or 22 % (dark) of the way towards the hue's tone.
ui::Color tint(MVChapterHue hue);

}  // namespace MarvaneDesign
