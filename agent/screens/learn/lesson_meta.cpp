/*
 * Sets a symbol and a text side by side at one size, with the colour given once on the row for
 * both.
 */
#include "agent/screens/learn/lesson_meta.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {
constexpr double kMetaGap = 5;
constexpr double kMetaSize = 13;
}  // namespace

// The symbol is hidden from accessibility, so just the text is read; the line limit keeps a long
// text from making the row taller.
ui::View MVMeta::body(ui::Context&) const {
  return ui::HStack({.spacing = kMetaGap},
                    {ui::Symbol(systemImage)
                         .font(mvSystemFont(kMetaSize, ui::FontWeight::bold))
                         .accessibilityHidden(),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoExtraBold, kMetaSize, ui::TextStyle::footnote))
                         .lineLimit(1)})
      .foregroundStyle(MVColor::text3);
}

}  // namespace MarvaneLearn
