/*
 * Stacks up to two notes: the alias hint when there is one, then either the privacy hint or the
 * answer row. The choice depends only on whether `answer` is set. Both alternatives carry an
 * opacity transition, and the stack's animation, keyed on `answer`, is what makes them run.
 */
#include "agent/screens/wide_threads/wide_thread_notes.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/kit/wide/wide_link_style.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kNotesSpacing = 7;
constexpr double kNotesAnswerSpacing = 8;
constexpr double kNotesGlyph = 16;

ui::View answerRow(const MVWideThreadNotes::Answer& answer, const std::function<void()>& onLink) {
  // The glyph is placed by the size of the refusal type, the same type the text uses, so it sits
  // on the first line's baseline. Changing one type means changing the other.
  std::vector<ui::View> parts{
      threadGlyphOnBaseline(
          ui::View(MVThreadGlyph{MVThreadIcon::info, kNotesGlyph, MVThreadMetrics::glyphStroke,
                                 MVColor::coralInk}),
          threadTypeSpec(MVThreadType::refusal).size),
      threadType(ui::Text(answer.text), MVThreadType::refusal)
          .foregroundStyle(MVColor::coralInk)
          .fixedSize({.horizontal = false, .vertical = true})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  // The link keeps its full width on one line, so a long answer wraps in the room that is left.
  // `onLink` is handed to the button as it is.
  if (answer.link)
    parts.push_back(ui::Button(threadType(ui::Text(*answer.link), MVThreadType::refusal)
                                   .foregroundStyle(MVColor::ink)
                                   .lineLimit(1)
                                   .fixedSize(),
                               onLink)
                        .buttonStyle(MVWideLinkStyle{}));
  // Contain, not combine, keeps the link reachable as an element of its own within the row.
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(),
                     .spacing = kNotesAnswerSpacing},
                    std::move(parts))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .transition(ui::Transition::opacity());
}

}  // namespace

ui::View MVWideThreadNotes::body(ui::Context&) const {
  std::vector<ui::View> notes;
  if (alias) notes.push_back(ui::View(MVThreadHint{*alias, MVThreadIcon::flame}));
  if (answer)
    notes.push_back(answerRow(*answer, onLink));
  else
    notes.push_back(ui::View(MVThreadHint{privacy, MVThreadIcon::shield})
                        .transition(ui::Transition::opacity()));
  // Compares by Answer's own equality, so a new text or link animates too, while passing an equal
  // answer again does not.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kNotesSpacing},
                    std::move(notes))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .animation(MVMotion::quickSpring, answer);
}

}  // namespace MarvaneWideThreads
