/*
 * Lays out one or two separate buttons inside a shared capsule: openButton holds the flame, time,
 * divider and dots, and resetButton follows when a reset is given. Hover is tracked on the capsule
 * as a whole, so the border also lights over the reset button. Both buttons go through
 * plainButton, which leaves their look to the labels built here.
 */
#include "agent/screens/calendar/streak_pill.hpp"

#include <algorithm>
#include <utility>

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

using Day = MVWeekStrip::Day;

constexpr double kPillHeight = 40;

ui::View plainButton(ui::View label, std::function<void()> action) {
  return ui::Button(std::move(label), std::move(action))
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; });
}

// Both forms take the same 18 by 20 frame, so the time does not shift when a stage appears.
ui::View flame(const std::optional<MarvaneCore::EmberStage>& stage) {
  if (stage) return ui::View(MVStageFlame{.stage = *stage, .size = 18}).frame(18, 20);
  return ui::Symbol("flame")
      .font(mvSystemFont(14, ui::FontWeight::semibold))
      .foregroundStyle(MVColor::text3)
      .frame(18, 20)
      .accessibilityHidden();
}

// Today is a hollow ring, green or grey, and other days are filled dots. Any day that is not
// today, clean or a slip gets the plain line colour.
ui::View weekDot(Day day) {
  if (day == Day::today || day == Day::todayOff)
    return ui::strokeBorder(ui::Circle(), day == Day::today ? MVColor::leaf : MVColor::disabled,
                            1.5)
        .frame(7, 7);
  const ui::Color& ink = day == Day::clean  ? MVColor::leaf
                         : day == Day::slip ? MVColor::slipSeed
                                            : MVColor::line;
  return ui::fill(ui::Circle(), ink).frame(7, 7);
}

// The position serves as each dot's identity, because several days can hold the same value. A
// shorter week draws fewer dots and an empty one draws none.
ui::View weekDots(const std::vector<Day>& week) {
  std::vector<std::pair<std::size_t, ui::View>> dots;
  for (std::size_t i = 0; i < std::min<std::size_t>(week.size(), 7); ++i)
    dots.emplace_back(i, weekDot(week[i]));
  return ui::HStack({.spacing = 4}, {ui::ForEachErased(std::move(dots))}).accessibilityHidden();
}

// The rectangular content shape lets the gaps between the parts take clicks. The children are
// ignored by assistive technology, so the label has to say everything, the time included.
ui::View openButton(const MVWideStreakPill& p) {
  ui::View label =
      ui::HStack({.spacing = 10},
                 {flame(p.stage), p.time.lineLimit(1).fixedSize(),
                  ui::fill(ui::Rectangle(), MVColor::line).frame(1, 18).accessibilityHidden(),
                  weekDots(p.week)})
          .contentShape(ui::Rectangle());
  ui::View button = plainButton(std::move(label), p.onOpen)
                        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                        .accessibilityLabel(p.label)
                        .accessibilityAddTraits(ui::AccessibilityTrait::button);
  return p.help ? button.modifier(ui::help(*p.help)) : button;
}

ui::View resetButton(const MVWideStreakPill::Reset& r) {
  ui::View face = ui::Symbol("arrow.uturn.backward")
                      .font(mvSystemFont(12, ui::FontWeight::bold))
                      .foregroundStyle(MVColor::text2)
                      .frame(30, 30)
                      .background(ui::fill(ui::Circle(), MVColor::lineSoft))
                      .contentShape(ui::Circle());
  return plainButton(std::move(face), r.action)
      .accessibilityLabel(r.title)
      .modifier(ui::help(r.title));
}

}  // namespace

ui::View MVWideStreakPill::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  std::vector<ui::View> buttons{openButton(*this)};
  if (reset) buttons.push_back(resetButton(*reset));
  // Hover comes before the eve, so the gold border gives way while the pointer is over the
  // capsule.
  const ui::Color border = hovering.get() ? MVColor::brand.opacity(0.35)
                           : eve          ? MVColor::sun.opacity(0.55)
                                          : MVColor::lineSoft;
  // The reset button is 30 high in a capsule of 40, which leaves 5 above and below; the trailing
  // padding of 5 matches that. Without it, the dots get 14.
  return ui::HStack({.spacing = 8}, std::move(buttons))
      .padding({.leading = 13, .trailing = reset ? 5.0 : 14.0})
      .frame(std::nullopt, kPillHeight)
      .background(ui::fill(ui::Capsule(), MVColor::surface))
      .overlay(ui::strokeBorder(ui::Capsule(), border, 1))
      .onHover([hovering](bool in) { hovering.set(in); })
      .animation(MVMotion::snap, hovering.get())
      .fixedSize();
}

}  // namespace MarvaneCalendar
