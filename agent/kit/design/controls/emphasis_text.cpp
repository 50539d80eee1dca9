/*
 * Turns a sentence of inline markdown into styled text. The marks are read into runs first, then
 * each run is either given the strong font and colour or left without attributes, so that the
 * style and ink set by the view reach it.
 */
#include "agent/kit/design/controls/emphasis_text.hpp"

#include <utility>

#include "agent/kit/design/controls/inline_markdown.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

ui::AttributedText emphasisAttributed(std::string_view markdown, MVTextStyle style,
                                      std::string_view languageTag) {
  const MVTextStyleSpec spec = textStyleSpec(style, languageTag);
  const ui::Font strongFont = mvFont(MVFace::nunitoBlack, spec.size, spec.relativeTo);
  ui::AttributedText text;
  // Only strong runs are restyled; the other marks keep the style's look.
  for (auto& run : inlineMarkdown(markdown)) {
    // A part without a font is an unstyled one, so neighbouring runs that are not strong join it:
    // "a *b* c" ends as the single part "a b c".
    if (run.strong)
      text.append(std::move(run.text), {.font = strongFont, .color = MVColor::text});
    else if (!text.parts.empty() && !text.parts.back().attributes.font)
      text.parts.back().text += run.text;
    else
      text.append(std::move(run.text));
  }
  return text;
}

ui::View MVEmphasisText::body(ui::Context& ctx) const {
  const auto language = ctx.environment().get<appLanguage>();
  return mvTextStyle(ui::Text(emphasisAttributed(markdown, style, language)), style)
      .foregroundStyle(ink);
}

}  // namespace MarvaneDesign
