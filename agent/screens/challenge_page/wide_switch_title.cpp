/*
 * Shows a challenge name either as a plain heading or as a button, decided by whether an action is
 * set. Both forms draw the name through the same helper, so they match in font and wrapping.
 * Hovering is the only state kept here; whether the badge looks open comes from the caller.
 */
#include "agent/screens/challenge_page/wide_switch_title.hpp"

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kSwitchBadgeSide = 28;

// Wraps to two lines at most: the width stays flexible while the height is fixed to what the text
// needs, so a second line is not squeezed away.
ui::View titleName(const MVWideSwitchTitle& title, const ui::Context& ctx) {
  return ui::Text(title.name)
      .font(mvDisplay(ctx.environment().get<appLanguage>(), 30, ui::TextStyle::largeTitle))
      .foregroundStyle(MVColor::text)
      .lineLimit(2)
      .multilineTextAlignment(ui::TextAlignment::leading)
      .fixedSize({.horizontal = false, .vertical = true});
}

// The badge's look: open shows in its colours; the pointer over it only warms the ring.
struct SwitchBadgeState {
  bool open = false;
  bool hovering = false;
};

ui::View chevronBadge(SwitchBadgeState state) {
  const bool open = state.open;
  // Open and hover give the same ring, so hovering an open badge changes nothing.
  const ui::Color ring = open || state.hovering ? MVColor::brand.opacity(0.4) : MVColor::lineSoft;
  return ui::Symbol("chevron.down")
      .font(mvSystemFont(12, ui::FontWeight::heavy))
      .foregroundStyle(open ? MVColor::ink : MVColor::text2)
      .frame(kSwitchBadgeSide, kSwitchBadgeSide)
      .background(ui::fill(ui::Circle(), open ? MVColor::brandTint : MVColor::surface))
      .overlay(ui::strokeBorder(ui::Circle(), ring, 1))
      .padding(ui::Edges::only(ui::Edge::leading), 2);
}

}  // namespace

// With label "Switch challenge" and name "Thirty clean days" this gives "Switch challenge: Thirty
// clean days".
std::string MVWideSwitchTitle::spokenLabel() const { return label ? *label + ": " + name : name; }

ui::View MVWideSwitchTitle::body(ui::Context& ctx) const {
  if (!action) return titleName(*this, ctx).accessibilityAddTraits(ui::AccessibilityTrait::header);
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  // The rectangular content shape lets the gap between name and badge take presses too.
  return ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                               {titleName(*this, ctx),
                                chevronBadge({.open = open, .hovering = hovering.get()})})
                        .contentShape(ui::Rectangle()),
                    action)
      .buttonStyle(plainPress)
      .onHover([hovering](bool inside) { hovering.set(inside); })
      .animation(MVMotion::snap, hovering.get())
      .modifier(ui::help(label.value_or(name)))
      .accessibilityLabel(spokenLabel())
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace MarvaneChallengePage
