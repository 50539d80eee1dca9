/*
 * Draws a card whose header button flips the caller's binding and whose section exists only while
 * that binding is true. Nothing is kept here: a press writes the flag, and the next body reads it
 * to choose the parts, the chevron's angle and the spoken value. The write goes through the
 * transactions object when there is one, which animates the change.
 */
#include "agent/screens/inbox/disclosure_card.hpp"

#include <numbers>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kDisclosureRadius = 24;
constexpr double kDisclosureBleed = 14;

ui::View disclosureChevron(bool open) {
  return ui::Symbol("chevron.down")
      .font(mvSystemFont(15, ui::FontWeight::heavy))
      .foregroundStyle(MVColor::text3)
      .rotationEffect(open ? std::numbers::pi : 0)
      .accessibilityIdentifier("disclosure-chevron")
      .accessibilityHidden();
}

ui::View disclosureHeader(const MVDisclosureCard& card, bool open,
                          std::shared_ptr<ui::Transactions> tx) {
  // The closure holds its own copies of the binding and the transactions pointer, because it runs
  // on a press, after this call has returned.
  const ui::Binding<bool> flag = card.open;
  const auto toggle = [flag, tx] {
    // Read at the press and not taken from `open`, so the flip starts from the flag's current
    // value.
    const bool wasOpen = flag.get();
    // Closing is brisker than opening.
    const ui::Animation a = wasOpen ? MVMotion::briskSpring : MVMotion::quickSpring;
    // Without transactions the flag still flips, only with no animation.
    if (tx)
      tx->withAnimation(a, [&] { flag.set(!wasOpen); });
    else
      flag.set(!wasOpen);
  };
  return ui::Button(MVRow{.glyph = card.glyph,
                          .glyphTone = MVRowGlyphTone::standard,
                          .title = card.title,
                          .subtitle = card.subtitle,
                          .trailing = disclosureChevron(open)},
                    toggle)
      .buttonStyle(MVRowButtonStyle{.ticks = true})
      .accessibilityValue(open ? card.expanded : card.collapsed);
}

// The section slides in from the top while fading in, but only fades on the way out.
ui::View disclosureSection(const MVDisclosureCard& card) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                    {MVRowDivider(), card.content})
      .padding(ui::Edges::only(ui::Edge::bottom), 14)
      .transition(ui::Transition::asymmetric(
          ui::Transition::move(ui::Edge::top).combined(ui::Transition::opacity()),
          ui::Transition::opacity()))
      .accessibilityIdentifier("disclosure-section");
}

}  // namespace

ui::View MVDisclosureCard::body(ui::Context& ctx) const {
  const bool isOpen = open.get();
  std::vector<ui::View> parts{disclosureHeader(*this, isOpen, ctx.transactions())};
  if (isOpen) parts.push_back(disclosureSection(*this));
  // The card adds no padding of its own. Clipping keeps the section inside the content's bounds
  // while it slides in.
  return MVCard{
      .look = MVCard::Look::flat,
      .radius = kDisclosureRadius,
      .padding = 0,
      .content = mvRowBleedInset(ui::VStack({.spacing = 0}, std::move(parts)), kDisclosureBleed)
                     .clipped()};
}

}  // namespace MarvaneInbox
