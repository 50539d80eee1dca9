/*
 * Lays out one row from a glyph, the message and, when there is one, a trailing item. The tone is
 * turned into a single FootLook that sets icon, text role and ink together, so the glyph and the
 * message cannot disagree. The body takes the key hint from the environment and leaves it to
 * trailingItem to choose between link, hint and nothing. No state is kept here; the row follows
 * from the fields and the environment alone.
 */
#include "agent/screens/threads/thread_paper_foot.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

using Tone = MVThreadPaperFoot::Tone;

constexpr double kFootGap = 8;
constexpr double kFootSide = 16;
constexpr double kFootTopBottom = 8;
constexpr double kFootMinHeight = 44;
constexpr double kFootLinkSide = 44;
// Negative padding, taken off the link's layout height at top and bottom: its 44 point target then
// counts as 44 - 24 = 20 in the row. With 8 of padding above and below that makes 36, under the
// row's minimum of 44, so a link does not make a one-line foot taller.
constexpr double kFootLinkReach = -12;

struct FootLook {
  MVThreadIcon icon;
  double iconSize;
  MVThreadType role;
  ui::Color ink;
};

FootLook footLook(Tone tone) {
  if (tone == Tone::answer)
    return {MVThreadIcon::info, 18, MVThreadType::refusal, MVColor::coralInk};
  return {MVThreadIcon::shield, 16, MVThreadType::meta, MVColor::text3};
}

ui::View linkButton(const MVThreadPaperFoot& foot) {
  return ui::Button(threadType(ui::Text(*foot.link), MVThreadType::refusal)
                        .foregroundStyle(MVColor::ink)
                        .fixedSize()
                        .frame({.minWidth = kFootLinkSide, .minHeight = kFootLinkSide})
                        .contentShape(ui::Rectangle()),
                    foot.onLink)
      .buttonStyle(MVIconButtonStyle{})
      .padding(ui::Edges::vertical(), kFootLinkReach);
}

std::optional<ui::View> trailingItem(const MVThreadPaperFoot& foot,
                                     const std::optional<std::string>& keysHint) {
  // The link is tested first, so a quiet foot that has both shows the link and drops the hint. An
  // answer without a link gets no trailing item.
  if (foot.link) return linkButton(foot);
  if (keysHint && foot.tone == Tone::quiet)
    return threadType(ui::Text(*keysHint), MVThreadType::meta)
        .foregroundStyle(MVColor::text3)
        .fixedSize()
        .accessibilityHidden();
  return std::nullopt;
}

}  // namespace

ui::View MVThreadPaperFoot::body(ui::Context& ctx) const {
  const FootLook look = footLook(tone);
  // The glyph is placed using the type size of the message's own role, since the row aligns on the
  // first text baseline; when the message wraps, the glyph stays beside its first line.
  std::vector<ui::View> line{
      threadGlyphOnBaseline(
          ui::View(MVThreadGlyph{look.icon, look.iconSize, MVThreadMetrics::glyphStroke, look.ink}),
          threadTypeSpec(look.role).size),
      threadType(ui::Text(text), look.role)
          .foregroundStyle(look.ink)
          .fixedSize({.horizontal = false, .vertical = true})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  // Trailing items keep their natural width, so in a narrow row it is the message that wraps.
  if (auto last = trailingItem(*this, ctx.environment().get<mvWideKeysHint>()))
    line.push_back(std::move(*last));
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = kFootGap},
                    std::move(line))
      .padding(ui::EdgeInsets::symmetric(kFootSide, kFootTopBottom))
      .frame({.maxWidth = ui::infinity,
              .minHeight = kFootMinHeight,
              .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::Rectangle(), MVColor::surface))
      .overlay(ui::fill(ui::Rectangle(), MVColor::line)
                   .frame(std::nullopt, MVThreadMetrics::hairline)
                   .accessibilityHidden(),
               ui::Alignment::top())
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneThreads
