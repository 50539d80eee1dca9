/*
 * Draws the caller's text on a bordered face and attaches the time picker to it as a popover. The
 * one piece of state kept here is whether the popover is open: the click, the picker's close and
 * the popover's binding all write it, and the face reads it for its border. A picked minute goes
 * straight to onChange, so the new time appears once the caller passes in a new minute and text.
 */
#include "agent/screens/calendar/time_button.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/calendar/day_span.hpp"
#include "agent/screens/calendar/time_picker.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

constexpr double kTimeButtonHeight = 38;
constexpr double kTimeButtonRadius = 10;

// The open state shows only in the border, which is an overlay, so going from width 1 to 2 does
// not change the button's size.
ui::View timeButtonFace(const MVWideTimeButton& b, bool open) {
  const ui::Shape shape = ui::RoundedRectangle(kTimeButtonRadius);
  return ui::HStack(
             {.spacing = 6},
             {mvLineBox(ui::Text(b.text).lineLimit(1),
                        MVLineBox::weighted(MVWeight::black, 16, std::nullopt, ui::TextStyle::body))
                  .foregroundStyle(MVColor::text),
              ui::Symbol("chevron.down")
                  .font(mvSystemFont(10, ui::FontWeight::heavy))
                  .foregroundStyle(MVColor::text3)
                  .accessibilityHidden()})
      .padding({.leading = 12, .trailing = 10})
      .frame(std::nullopt, kTimeButtonHeight)
      .background(ui::fill(shape, MVColor::surface))
      .overlay(ui::strokeBorder(shape, open ? MVColor::brand : MVColor::line, open ? 2 : 1))
      .contentShape(shape);
}

}  // namespace

// Wrapping here gives the picker a minute from 0 to 1439, the range its hour and half-day
// arithmetic relies on.
MVWideTimeButton::MVWideTimeButton(std::int64_t minute, std::string text, std::string label,
                                   Words words, platform::text::ClockStyle clock,
                                   std::function<void(int)> onChange)
    : minute(wrapMinute(minute)),
      text(std::move(text)),
      label(std::move(label)),
      words(std::move(words)),
      clock(std::move(clock)),
      onChange(std::move(onChange)) {}

ui::View MVWideTimeButton::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kOpen{"open"};
  auto open = ctx.state(kOpen, false);
  const bool shown = open.get();
  ui::View picker(MVWideTimePicker{.minute = minute,
                                   .text = text,
                                   .words = words,
                                   .clock = clock,
                                   .onChange = onChange,
                                   .close = [open] { open.set(false); }});
  // The action reads the state afresh instead of using shown, so a second click before the next
  // redraw closes the picker again.
  return ui::Button(timeButtonFace(*this, shown), [open] { open.set(!open.get()); })
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .fixedSize()
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::popover(open.binding(), std::move(picker)));
}

}  // namespace MarvaneCalendar
