/*
 * Turns a text style and a language tag into a font, tracking, line spacing and case, and applies
 * them to a view. fixedSpec holds the part that no language changes, and textStyleSpec completes
 * it with the display face where a style names none. mvText and mvTextStyle only wrap the view in
 * TextStyled; the specification is worked out later, when its body is built and can read the
 * language from the environment.
 */
#include "agent/kit/design/tokens/text_styles.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

namespace {

using ui::TextStyle;

// Fields left out of a row keep the defaults of MVTextStyleSpec, so only hero and overline have
// tracking and only overline asks for capitals.
MVTextStyleSpec fixedSpec(MVTextStyle style) {
  switch (style) {
    case MVTextStyle::hero:
      return {.face = "",
              .size = 72,
              .lineHeight = 76,
              .relativeTo = TextStyle::largeTitle,
              .tracking = -0.5};
    case MVTextStyle::display:
      return {.face = "", .size = 34, .lineHeight = 40, .relativeTo = TextStyle::largeTitle};
    case MVTextStyle::headline:
      return {.face = "", .size = 28, .lineHeight = 34, .relativeTo = TextStyle::title};
    case MVTextStyle::title:
      return {.face = "", .size = 22, .lineHeight = 28, .relativeTo = TextStyle::title2};
    case MVTextStyle::subtitle:
      return {.face = faceName(MVFace::nunitoBlack),
              .size = 17,
              .lineHeight = 24,
              .relativeTo = TextStyle::headline};
    case MVTextStyle::bodyLarge:
      return {.face = faceName(MVFace::nunitoBold),
              .size = 17,
              .lineHeight = 26,
              .relativeTo = TextStyle::body};
    case MVTextStyle::body:
      return {.face = faceName(MVFace::nunitoBold),
              .size = 15,
              .lineHeight = 22,
              .relativeTo = TextStyle::subheadline};
    case MVTextStyle::label:
      return {.face = faceName(MVFace::nunitoBlack),
              .size = 15,
              .lineHeight = 20,
              .relativeTo = TextStyle::callout};
    case MVTextStyle::caption:
      return {.face = faceName(MVFace::nunitoExtraBold),
              .size = 13,
              .lineHeight = 18,
              .relativeTo = TextStyle::footnote};
    case MVTextStyle::overline:
      return {.face = faceName(MVFace::nunitoBlack),
              .size = 12,
              .lineHeight = 16,
              .relativeTo = TextStyle::caption,
              .tracking = 0.96,
              .uppercase = true};
  }
  // Reached only by a value that is none of the enumerators, which then gets the same settings as
  // body.
  return {.face = faceName(MVFace::nunitoBold),
          .size = 15,
          .lineHeight = 22,
          .relativeTo = TextStyle::subheadline};
}

// Whether a style without capitals leaves the caller's case alone or resets it.
enum class CaseOutsideCapitals : bool { callers, none };

struct TextStyled {
  ui::View content;
  MVTextStyle style;
  CaseOutsideCapitals otherwise;

  ui::View body(ui::Context& ctx) const {
    const auto spec = textStyleSpec(style, ctx.environment().get<appLanguage>());
    ui::View styled =
        content.font(spec.font()).tracking(spec.tracking).lineSpacing(spec.lineSpacing());
    // Capitals win before otherwise is looked at, so an overline looks the same through either
    // modifier.
    if (spec.uppercase) return styled.textCase(ui::TextCase::uppercase);
    // Setting the case to nullopt overrides one from an enclosing view, while returning styled
    // untouched lets that one through.
    return otherwise == CaseOutsideCapitals::none ? styled.textCase(std::nullopt) : styled;
  }
};

}  // namespace

// For bodyLarge, 26 − 20.4 leaves 5.6; for hero, 76 − 86.4 is negative, so no space is added and
// its lines are not pulled together.
double MVTextStyleSpec::lineSpacing() const { return std::max(0.0, lineHeight - 1.2 * size); }

MVTextStyleSpec textStyleSpec(MVTextStyle style, std::string_view languageTag) {
  MVTextStyleSpec spec = fixedSpec(style);
  // The four display styles leave their face to the language.
  if (spec.face.empty()) spec.face = displayFontName(languageTag);
  return spec;
}

ui::View mvText(ui::View view, MVTextStyle style) {
  return TextStyled{std::move(view), style, CaseOutsideCapitals::callers};
}

ui::View mvTextStyle(ui::View view, MVTextStyle style) {
  return TextStyled{std::move(view), style, CaseOutsideCapitals::none};
}

}  // namespace MarvaneDesign
