/*
 * Lays a glyph and some words on the flat form of the reply box's face. It borrows the face and
 * the minimum height from the box, so exchanging one for the other keeps the look and the least
 * height.
 */
#include "agent/screens/wide_threads/wide_thread_reply_note.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/wide_threads/wide_thread_box_face.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kNoteSpacing = 8;
constexpr double kNoteGlyph = 16;
constexpr double kNoteSide = 24;
constexpr double kNoteTopBottom = 12;

}  // namespace

ui::View MVWideThreadReplyNote::body(ui::Context&) const {
  // Aligned on the first baseline, so the glyph stays beside the first line when the words wrap.
  // The glyph helper is given the type size of those words to place it.
  const ui::View row = ui::HStack(
      {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = kNoteSpacing},
      {threadGlyphOnBaseline(
           ui::View(MVThreadGlyph{glyph, kNoteGlyph, MVThreadMetrics::glyphStroke, MVColor::text3}),
           threadTypeSpec(MVThreadType::highlight).size),
       threadType(ui::Text(text), MVThreadType::highlight)
           .foregroundStyle(MVColor::text3)
           .multilineTextAlignment(ui::TextAlignment::center)
           .fixedSize({.horizontal = false, .vertical = true})});
  // The height is a minimum, so a note of several lines makes the face taller instead of being
  // cut.
  return mvWideThreadBoxFace(
             row.padding({.top = kNoteTopBottom,
                          .leading = kNoteSide,
                          .bottom = kNoteTopBottom,
                          .trailing = kNoteSide})
                 .frame({.maxWidth = ui::infinity, .minHeight = MVWideThreadMetrics::fieldHeight}),
             MVWideThreadBoxRaise::flat)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneWideThreads
