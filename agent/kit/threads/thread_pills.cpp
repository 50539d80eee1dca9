/*
 * Draws the small labels of a thread from a glyph, words and a ground. The pill is the shared
 * piece: the public tag is a pill with the globe, and a pill with the removed look hands its item
 * to the removed line. The author tag is built apart, without a glyph. Each body reads only its
 * struct's fields, and the hash keys pill items by value.
 */
#include "agent/kit/threads/thread_pills.hpp"

#include <string_view>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"

namespace MarvaneDesign {

namespace {

namespace M = MVThreadMetrics;

// Words that wrap onto as many lines as the width asks and are never cut.
ui::View pillWords(const std::string& text, MVThreadType role, const ui::Color& color) {
  // The width stays flexible so the words wrap at the width offered, while the height is held at
  // what the wrapped lines need, so a short parent cannot cut them.
  return threadType(ui::Text(text), role)
      .foregroundStyle(color)
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace

ui::View MVThreadRemovedLine::body(ui::Context&) const {
  const auto mark = threadGlyphOnBaseline(
      ui::View(MVThreadGlyph{glyph, M::pillGlyph, M::glyphStroke, MVColor::text3})
          .frame(M::removedGlyphFrame, M::removedGlyphFrame),
      threadTypeSpec(MVThreadType::meta).size);
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(),
                     .spacing = M::removedSpacing},
                    {mark, pillWords(text, MVThreadType::meta, MVColor::text3)})
      .frame({.minHeight = M::removedHeight})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVThreadPill::body(ui::Context&) const {
  if (look == Look::removed) return ui::View(MVThreadRemovedLine{item.text, item.glyph});
  const auto mark = threadGlyphOnBaseline(
      ui::View(MVThreadGlyph{item.glyph, M::pillGlyph, M::glyphStroke, MVColor::text2}),
      threadTypeSpec(MVThreadType::tag).size);
  // One tag line of 16 points with 4 above and 4 below makes 24, the minimum height, and the
  // radius of 12 is half of it. Wrapped words make the pill taller with the same corners.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = M::pillSpacing},
             {mark, pillWords(item.text, MVThreadType::tag, MVColor::text2)})
      .padding({.top = M::pillTopBottom,
                .leading = M::pillSide,
                .bottom = M::pillTopBottom,
                .trailing = M::pillSide})
      .frame({.minHeight = M::pillHeight})
      .background(ui::fill(ui::RoundedRectangle(M::pillRadius), MVColor::surface2))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVPublicTag::body(ui::Context&) const {
  return ui::View(MVThreadPill{{text, MVThreadIcon::globe}, MVThreadPill::Look::state});
}

ui::View MVAuthorTag::body(ui::Context&) const {
  // The fixed size on both axes keeps a narrow row from truncating the tag, which the one-line
  // limit alone would allow.
  return threadType(ui::Text(text), MVThreadType::author)
      .foregroundStyle(MVColor::ink)
      .lineLimit(1)
      .padding(ui::Edges::horizontal(), M::authorSide)
      .frame({.minHeight = M::authorHeight})
      .background(ui::fill(ui::RoundedRectangle(M::authorRadius), MVColor::brandTint))
      .fixedSize();
}

}  // namespace MarvaneDesign

std::size_t std::hash<MarvaneDesign::MVThreadPill::Item>::operator()(
    const MarvaneDesign::MVThreadPill::Item& item) const noexcept {
  // The words, a separator no glyph word holds, then the glyph's word.
  std::string fed = item.text;
  // Without the separator, "ab" before "c" and "a" before "bc" would feed the same bytes.
  fed.push_back('\0');
  fed.append(platform::rawValue(item.glyph));
  return std::hash<std::string>{}(fed);
}
