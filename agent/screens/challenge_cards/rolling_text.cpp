/*
 * Draws one text at rest, or two stacked texts while a roll is under way. RollingTextRules decides
 * which case holds and where each text stands; ShiftedByOwnHeight turns those fractions into
 * points once the child's height is known.
 */
#include "agent/screens/challenge_cards/rolling_text.hpp"

#include <memory>

#include "agent/screens/challenge_cards/rolling_text_rules.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneChallengeCards {

namespace {

// Places its one child `fraction` of the child's own height down (up when negative), so the
// offset follows the text's drawn size and leaves the layout alone.
struct ShiftedByOwnHeight final : ui::Layout {
  double fraction = 0;
  ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews& subs) const override {
    return subs.empty() ? ui::Size{} : subs[0].sizeThatFits(proposal);
  }
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subs) const override {
    if (subs.empty()) return;
    // Only the origin moves, since sizeThatFits reports the child's unshifted size. With a height
    // of 20, a fraction of -1.05 places the child 21 points up.
    subs[0].place({bounds.x, bounds.y + fraction * bounds.height}, ui::UnitPoint::topLeading(),
                  proposal);
  }
};

ui::View shiftedByOwnHeight(ui::View v, double fraction) {
  ShiftedByOwnHeight layout;
  layout.fraction = fraction;
  return ui::LayoutView(layout, {std::move(v)});
}

}  // namespace

ui::View MVRollingText::body(ui::Context&) const {
  const auto build = [this](const std::string& t) { return content ? content(t) : ui::Text(t); };
  // Without a roll only `to` is built, so no invisible old text remains in the tree.
  if (!from || !RollingTextRules::rolls(*from, to, progress)) return build(to);
  const RollingTextRules::Placement at = RollingTextRules::placement(progress);
  // Clipping hides whatever part of either text has left the line.
  return ui::ZStack(ui::Alignment::leading(),
                    {shiftedByOwnHeight(build(*from), at.fromOffset).opacity(at.fromOpacity),
                     shiftedByOwnHeight(build(to), at.toOffset).opacity(at.toOpacity)})
      .clipped();
}

}  // namespace MarvaneChallengeCards
