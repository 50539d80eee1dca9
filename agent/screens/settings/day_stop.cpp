/*
 * Draws one stop of a day's path: a rail with a round node at the left, and at the right a
 * tappable header with a switch, an optional note and the detail while open. The switch works
 * through the isOn binding and the header through onTap, so a stop can be off and open at once.
 * The rail and the text column are laid out separately and line up only because their measurements
 * agree.
 */
#include "agent/screens/settings/day_stop.hpp"

#include <numbers>
#include <utility>

#include "agent/kit/design/controls/switch.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// With a height the line is fixed; without one it stretches to fill the rail. A hidden line is
// drawn clear instead of left out, so the node stays at the same height on the first stop.
ui::View railLine(bool shown, std::optional<double> height) {
  ui::View line = ui::View(shown ? MVColor::line : ui::Color::clear());
  return height ? line.frame(4, *height)
                : line.frame({.minWidth = 4, .maxWidth = 4, .maxHeight = ui::infinity});
}

// A marked stop is tested first and looks the same on or off; only the time's colour in the header
// then shows the difference.
ui::View node(const MVDayStop& s, bool on) {
  ui::View fill, content, ring;
  if (s.marked) {
    fill = ui::fill(ui::Circle(), MVColor::brandTint);
    content = s.mark.frame(40, 42).offset(0, 4).clipShape(ui::Circle());
    ring = ui::strokeBorder(ui::Circle(), MVColor::ink, 2.5);
  } else if (on) {
    fill = ui::fill(ui::Circle(), MVColor::brandTint);
    content = ui::Symbol(s.systemImage)
                  .font(mvSystemFont(18, ui::FontWeight::bold))
                  .foregroundStyle(MVColor::ink);
    ring = ui::strokeBorder(ui::Circle(), MVColor::ink, 2.5);
  } else {
    fill = ui::fill(ui::Circle(), MVColor::surface);
    content = ui::Symbol(s.systemImage)
                  .font(mvSystemFont(17, ui::FontWeight::bold))
                  .foregroundStyle(MVColor::text3);
    ui::StrokeStyle dashes;
    dashes.lineWidth = 1.5;
    dashes.dash = {3, 3};
    // The inset is half the 1.5 line width, which keeps the dashed stroke inside the circle's
    // edge.
    ring = ui::stroke(ui::Circle().inset(0.75), MVColor::text3, dashes);
  }
  return ui::ZStack({std::move(fill), std::move(content), std::move(ring)})
      .frame(48, 48)
      .animation(MVMotion::quick, on);
}

}  // namespace

ui::View MVDayStop::body(ui::Context&) const {
  const bool on = isOn.get();
  // The first stop has no line above it and the last none below; a place that is none of the three
  // named here gets neither.
  const bool above = place == MVPathPlace::middle || place == MVPathPlace::last;
  const bool below = place == MVPathPlace::first || place == MVPathPlace::middle;
  // The node's centre lies at 14 + 48 / 2 = 38 from the top. The text column starts at 20 and its
  // time line is at least 36 high, so at that height its centre is also 20 + 18 = 38. Change these
  // numbers together.
  ui::View rail = ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0},
                             {railLine(above, 14), node(*this, on), railLine(below, std::nullopt)})
                      .frame(48, std::nullopt)
                      .accessibilityHidden();

  ui::AttributedText titleLine;
  titleLine.append(title, {.font = mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::subheadline),
                           .color = MVColor::text});
  // This run sets only a colour and leaves its font to the Text it ends up in, so it appears in
  // the lighter nunitoBold beside the title's nunitoBlack.
  titleLine.append(" \u00B7 " + line, {.color = MVColor::text2});
  // The trailing 62 keeps the time and chevron clear of the switch laid over that corner. The
  // title line below has no such padding and may use the full width. Since the children are
  // ignored for accessibility, label and hint must say everything, the time included.
  ui::View header =
      ui::Button(
          ui::VStack(
              {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
              {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                          {ui::Text(time)
                               .font(mvFont(MVFace::fredokaSemiBold, 26, ui::TextStyle::title2))
                               .monospacedDigit()
                               .foregroundStyle(on ? MVColor::text : MVColor::text3),
                           ui::Symbol("chevron.down")
                               .font(mvSystemFont(12, ui::FontWeight::heavy))
                               .foregroundStyle(MVColor::text3)
                               .rotationEffect(isOpen ? std::numbers::pi : 0)})
                   .frame({.minHeight = 36})
                   .padding(ui::Edges::only(ui::Edge::trailing), 62),
               ui::Text(std::move(titleLine))
                   .font(mvFont(MVFace::nunitoBold, 15, ui::TextStyle::subheadline))
                   .fixedSize({.horizontal = false, .vertical = true})})
              .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
              .contentShape(ui::Rectangle()),
          onTap)
          .buttonStyle(sheets::plainPress)
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(label)
          .accessibilityHint(hint);
  if (isOpen) header = header.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  // The switch is overlaid after the header has ignored its children, so it remains an
  // accessibility element of its own, and it sits outside the button, apart from onTap. Its height
  // of 36 matches the time line's minimum.
  header =
      header.overlay(MVSwitch(title, isOn).frame(std::nullopt, 36), ui::Alignment::topTrailing());

  std::vector<ui::View> column{std::move(header)};
  if (note)
    column.push_back(mvTextStyle(ui::Text(*note), MVTextStyle::caption)
                         .foregroundStyle(MVColor::text2)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .padding(ui::Edges::only(ui::Edge::top), 4));
  // The detail joins the column only while open, and the stretching lower rail line grows along
  // with it.
  if (isOpen)
    column.push_back(
        detail.padding(ui::Edges::only(ui::Edge::top), 12).transition(ui::Transition::opacity()));
  // The fixed vertical size holds the row to the height its content needs; without it the
  // stretching rail line could take all the height on offer.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 12},
                    {std::move(rail),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                std::move(column))
                         .padding({.top = 20, .bottom = 14})})
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace MarvaneSettings
