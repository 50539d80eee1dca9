#include "agent/kit/design/tokens/text_styles.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

namespace {

using ui::TextStyle;

MVTextStyleSpec fixedSpec(MVTextStyle style) {
  switch (style) {
    case MVTextStyle::hero:
      return {"", 72, 76, TextStyle::largeTitle, -0.5, false};
    case MVTextStyle::display:
      return {"", 34, 40, TextStyle::largeTitle, 0, false};
    case MVTextStyle::headline:
      return {"", 28, 34, TextStyle::title, 0, false};
    case MVTextStyle::title:
      return {"", 22, 28, TextStyle::title2, 0, false};
    case MVTextStyle::subtitle:
      return {faceName(MVFace::nunitoBlack), 17, 24, TextStyle::headline, 0, false};
    case MVTextStyle::bodyLarge:
      return {faceName(MVFace::nunitoBold), 17, 26, TextStyle::body, 0, false};
    case MVTextStyle::body:
      return {faceName(MVFace::nunitoBold), 15, 22, TextStyle::subheadline, 0, false};
    case MVTextStyle::label:
      return {faceName(MVFace::nunitoBlack), 15, 20, TextStyle::callout, 0, false};
    case MVTextStyle::caption:
      return {faceName(MVFace::nunitoExtraBold), 13, 18, TextStyle::footnote, 0, false};
    case MVTextStyle::overline:
      return {faceName(MVFace::nunitoBlack), 12, 16, TextStyle::caption, 0.96, true};
  }
  return {faceName(MVFace::nunitoBold), 15, 22, TextStyle::subheadline, 0, false};
}

struct TextStyled {
  ui::View content;
  MVTextStyle style;

  ui::View body(ui::Context& ctx) const {
    const auto spec = textStyleSpec(style, ctx.environment().get<appLanguage>());
    ui::View styled =
        content.font(spec.font()).tracking(spec.tracking).lineSpacing(spec.lineSpacing());
    // The caller's own case stands unless the style sets capitals.
    return spec.uppercase ? styled.textCase(ui::TextCase::uppercase) : styled;
  }
};

}  // namespace

double MVTextStyleSpec::lineSpacing() const { return std::max(0.0, lineHeight - 1.2 * size); }

MVTextStyleSpec textStyleSpec(MVTextStyle style, std::string_view languageTag) {
  MVTextStyleSpec spec = fixedSpec(style);
  // The four display styles leave their face to the language.
  if (spec.face.empty()) spec.face = displayFontName(languageTag);
  return spec;
}

ui::View mvText(ui::View view, MVTextStyle style) { return TextStyled{std::move(view), style}; }

}  // namespace MarvaneDesign
