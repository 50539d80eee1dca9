/*
 * Draws unread marks in coral: a symbol carrying a number badge or a dot, and a number standing
 * alone in a capsule. The symbol's body settles on one mark per build, the number going before the
 * dot. The lone number is first turned into text, and an empty text means nothing is drawn.
 */
#include "agent/kit/sheets/badges.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

const ui::Color& ringColor() { return MVColor::page; }

// Starts just above zero, since a scale of exactly zero has no inverse.
ui::Transition popIn() {
  return ui::Transition::scaled(0.00001).combined(ui::Transition::opacity());
}

ui::View symbol(const std::string& name) {
  return ui::Symbol(name).frame(24, 24).accessibilityIdentifier("glyph");
}

}  // namespace

// Sets no lower limit itself: `body` calls it for counts of 1 and up.
std::string MVBadgedGlyph::badgeText(int count) {
  return count > 99 ? "99+" : std::to_string(count);
}

// A count of 1 or more hides the dot. A count of 0 counts as absent, so with `dot` set the dot is
// shown.
ui::View MVBadgedGlyph::body(ui::Context&) const {
  if (count && *count >= 1) {
    ui::View badge = ui::Text(badgeText(*count))
                         .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2))
                         .monospacedDigit()
                         .foregroundStyle(ui::Color::white())
                         .lineLimit(1)
                         .fixedSize()
                         .padding(ui::Edges::horizontal(), 5)
                         .frame({.minWidth = 18, .minHeight = 18})
                         .background(ui::fill(ui::Capsule(), MVColor::coral))
                         .overlay(ui::strokeBorder(ui::Capsule(), ringColor(), 2))
                         .accessibilityIdentifier("badge")
                         .transition(popIn())
                         .accessibilityHidden();
    // The 24-point symbol sits bottom leading in a 36 by 30 frame, leaving 12 beside it and 6
    // above for the badge to stand out into.
    return ui::ZStack(ui::Alignment::topTrailing(),
                      {symbol(systemName)
                           .frame({.maxWidth = ui::infinity,
                                   .maxHeight = ui::infinity,
                                   .alignment = ui::Alignment::bottomLeading()}),
                       badge})
        .frame(36, 30)
        .animation(MVMotion::pop, *count);
  }
  // The 2 points of padding become a ring in the page colour, so the mark measures 9 + 2 + 2 = 13
  // across.
  ui::View dotView = ui::EmptyView();
  if (dot)
    dotView = ui::fill(ui::Circle(), MVColor::coral)
                  .frame(9, 9)
                  .padding(2)
                  .background(ui::fill(ui::Circle(), ringColor()))
                  .offset(0, -1)
                  .accessibilityIdentifier("dot")
                  .transition(popIn())
                  .accessibilityHidden();
  return symbol(systemName)
      .overlay(dotView, ui::Alignment::topTrailing())
      .animation(MVMotion::pop, dot);
}

// Empty text is the signal for no pill, which `body` tests before drawing.
std::string MVCountPill::shownText(int count, const platform::text::Formatters& formatters,
                                   std::string_view locale) {
  if (count < 1) return {};
  if (count > 99) return "99+";
  return formatters.number(count, locale);
}

ui::View MVCountPill::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const std::string text = shownText(count, env.get<mvFormatters>(), env.get<appLanguage>());
  if (text.empty()) return ui::EmptyView();
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote))
      .foregroundStyle(ui::Color::white())
      .lineLimit(1)
      .fixedSize()
      .padding(ui::Edges::horizontal(), 7)
      .frame({.minWidth = 22, .minHeight = 22})
      .background(ui::fill(ui::Capsule(), MVColor::coral))
      .accessibilityElement()
      .accessibilityLabel(label.value_or(text));
}

}  // namespace MarvaneDesign
