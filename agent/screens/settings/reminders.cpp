/*
 * Builds the views for planning a day's reminders: stops along a vertical path, selectable chips,
 * a picker for minutes and a preview bubble. State stays with the caller: a stop reads isOn and
 * hands the same binding to its switch, while isOpen comes from outside and a tap on the header
 * only runs onTap. The picker makes its presets from chips and adds two round keys that step
 * through less and more. Chips, keys and accessibility actions all write the one minute binding,
 * and the picker reads it afresh when it is built again.
 */
#include "agent/screens/settings/reminders.hpp"

#include <algorithm>
#include <numbers>
#include <utility>

#include "agent/kit/design/controls/switch.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/screens/settings/settings_trail.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

// A line that is not shown is drawn clear instead of left out, so it still takes up its space and
// the node keeps its place. Without a height the line stretches to fill what is left.
ui::View railLine(bool shown, std::optional<double> height) {
  ui::View line = ui::View(shown ? MVColor::line : ui::Color::clear());
  return height ? line.frame(4, *height)
                : line.frame({.minWidth = 4, .maxWidth = 4, .maxHeight = ui::infinity});
}

// A marked stop is tested first, so it looks the same whether it is on or off; the on value
// changes the drawing of unmarked stops alone.
ui::View node(const MVDayStop& s, bool on) {
  ui::View fill, content, ring;
  if (s.marked) {
    fill = ui::fill(ui::Circle(), MVColor::brandTint);
    content = s.mark.frame(40, 42).offset(0, 4).clipShape(ui::Circle());
    ring = ui::strokeBorder(ui::Circle(), MVColor::ink, 2.5);
  } else if (on) {
    fill = ui::fill(ui::Circle(), MVColor::brandTint);
    content = ui::Symbol(s.systemImage)
                  .font(ui::Font::system(18, ui::FontWeight::bold))
                  .foregroundStyle(MVColor::ink);
    ring = ui::strokeBorder(ui::Circle(), MVColor::ink, 2.5);
  } else {
    fill = ui::fill(ui::Circle(), MVColor::surface);
    content = ui::Symbol(s.systemImage)
                  .font(ui::Font::system(17, ui::FontWeight::bold))
                  .foregroundStyle(MVColor::text3);
    // This stroke runs along the middle of its path, so the circle is inset by 0.75, half the line
    // width of 1.5, to keep the dashes inside the node's edge. The solid rings use strokeBorder
    // and need no inset.
    ui::StrokeStyle dashes;
    dashes.lineWidth = 1.5;
    dashes.dash = {3, 3};
    ring = ui::stroke(ui::Circle().inset(0.75), MVColor::text3, dashes);
  }
  return ui::ZStack({std::move(fill), std::move(content), std::move(ring)})
      .frame(48, 48)
      .animation(MVMotion::quick, on);
}

// The enabled flag both greys the symbol and disables the button, so a key that looks dead is
// dead.
ui::View roundKey(const char* symbol, bool enabled, std::function<void()> action) {
  return ui::Button(ui::Symbol(symbol)
                        .font(ui::Font::system(16, ui::FontWeight::heavy))
                        .foregroundStyle(enabled ? MVColor::text : MVColor::disabled)
                        .frame(44, 44)
                        .background(ui::fill(ui::Circle(), MVColor::sunk))
                        .contentShape(ui::Circle()),
                    std::move(action))
      .buttonStyle(sheets::plainPress)
      .disabled(!enabled);
}

}  // namespace

ui::View MVDayStop::body(ui::Context&) const {
  const bool on = isOn.get();
  // The first stop has no line above it and the last none below; a place that is none of the three
  // named here gets neither.
  const bool above = place == MVPathPlace::middle || place == MVPathPlace::last;
  const bool below = place == MVPathPlace::first || place == MVPathPlace::middle;
  // The node's centre lies 14 + 24 = 38 points down. The column beside it starts 20 down and its
  // time row is at least 36 high, so that row's centre is 20 + 18 = 38 as well. Change one of
  // these numbers and the node and the time no longer line up.
  ui::View rail = ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0},
                             {railLine(above, 14), node(*this, on), railLine(below, std::nullopt)})
                      .frame(48, std::nullopt)
                      .accessibilityHidden();

  // The title brings its own heavier font, while the second run sets a colour alone and takes the
  // font given to the whole text below.
  ui::AttributedText titleLine;
  titleLine.append(title, {.font = mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::subheadline),
                           .color = MVColor::text});
  titleLine.append(" \u00B7 " + line, {.color = MVColor::text2});
  // The 62 points of trailing padding keep the time row clear of the switch laid over its corner.
  // The title under it has no such padding and may use the full width. Accessibility ignores the
  // drawn parts and reads label and hint instead.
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
                               .font(ui::Font::system(12, ui::FontWeight::heavy))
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
  // The switch is laid over the finished button and not placed inside its label, so it works on
  // isOn while the rest of the header runs onTap. Its height of 36 matches the time row's minimum.
  header =
      header.overlay(MVSwitch(title, isOn).frame(std::nullopt, 36), ui::Alignment::topTrailing());

  std::vector<ui::View> column{std::move(header)};
  if (note)
    column.push_back(mvTextStyle(ui::Text(*note), MVTextStyle::caption)
                         .foregroundStyle(MVColor::text2)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .padding(ui::Edges::only(ui::Edge::top), 4));
  // The detail joins the column only while open, which is what lets it fade in and out through its
  // transition.
  if (isOpen)
    column.push_back(
        detail.padding(ui::Edges::only(ui::Edge::top), 12).transition(ui::Transition::opacity()));
  // The lower rail line has no height limit of its own, so the row is held to its natural height;
  // the line then fills down to the row's end, where the next stop's line begins.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 12},
                    {std::move(rail),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                std::move(column))
                         .padding({.top = 20, .bottom = 14})})
      .fixedSize({.horizontal = false, .vertical = true});
}

ui::View MVSelectChip::body(ui::Context&) const {
  const ui::Shape capsule = ui::Capsule();
  std::vector<ui::View> parts;
  // The symbol sets no colour, so it takes the one given to the whole stack and changes with the
  // title.
  if (systemImage)
    parts.push_back(ui::Symbol(*systemImage).font(ui::Font::system(15, ui::FontWeight::bold)));
  parts.push_back(mvTextStyle(ui::Text(title), MVTextStyle::label).lineLimit(1));
  ui::View label =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6}, std::move(parts))
          .foregroundStyle(selected ? MVColor::ink : MVColor::text)
          .padding(ui::Edges::horizontal(), 16);
  label = fillWidth ? label.frame({.maxWidth = ui::infinity, .minHeight = 44})
                    : label.frame({.minHeight = 44});
  // The border is 2 points wide in both states and only colours differ, so selecting a chip does
  // not shift its neighbours.
  ui::View v =
      ui::Button(
          label.background(ui::fill(capsule, selected ? MVColor::wash : MVColor::surface))
              .overlay(ui::strokeBorder(capsule, selected ? MVColor::brand : MVColor::line, 2))
              .contentShape(capsule),
          action)
          .buttonStyle(sheets::plainPress);
  return selected ? v.accessibilityAddTraits(ui::AccessibilityTrait::selected) : v;
}

// Four chips make two rows of two, where three columns would leave one chip alone. Larger counts
// use three columns, so seven give rows of 3, 3 and 1. The result is at least 1, which the row
// loop in body needs in order to advance.
int MVTimeChoices::columns(std::size_t n) {
  if (n <= 1) return 1;
  if (n == 2) return 2;
  if (n == 3) return 3;
  if (n == 4) return 2;
  return 3;
}

int MVTimeChoices::less(int value) const {
  const int q = ((value + 14) / step) * step;
  // The lower bound wins over the step, so the result is never below range.first.
  return std::max(range.first, q - step);
}

int MVTimeChoices::more(int value) const {
  // Moves to the next multiple of step above the value, not by a fixed amount: with a step of 15,
  // 37 gives (2 + 1) * 15 = 45, and 45 gives 60. The result stops at range.second even if that is
  // not a multiple. Step must not be zero.
  return std::min(range.second, (value / step + 1) * step);
}

ui::View MVTimeChoices::body(ui::Context& ctx) const {
  const int value = minute.get();
  // At accessibility text sizes equal columns would be too narrow for the labels, so the chips
  // keep their own width and flow instead.
  const bool flowing =
      ctx.environment().textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1);
  // A value that matches no preset leaves every chip unselected. Presets should be distinct,
  // because each chip's id is its preset.
  auto chip = [&](int p) {
    return ui::View(MVSelectChip{.title = label ? label(p) : std::to_string(p),
                                 .systemImage = std::nullopt,
                                 .selected = p == value,
                                 .fillWidth = !flowing,
                                 .action = [m = minute, p] { m.set(p); }})
        .id(p);
  };
  std::vector<ui::View> parts;
  if (flowing) {
    std::vector<ui::View> chips;
    for (int p : presets) chips.push_back(chip(p));
    parts.push_back(ui::LayoutView(MVTrailFlow(8, 8), std::move(chips)));
  } else if (!presets.empty()) {
    const auto c = static_cast<std::size_t>(columns(presets.size()));
    std::vector<ui::View> rows;
    for (std::size_t r = 0; r * c < presets.size(); ++r) {
      std::vector<ui::View> cells;
      // The loop runs through the full column count even past the last preset. With five presets
      // the second row holds indexes 3, 4 and 5, and 5 becomes a clear cell of no height that
      // stretches like a chip, so the real chips keep their column width.
      for (std::size_t i = r * c; i < r * c + c; ++i)
        cells.push_back(i < presets.size() ? chip(presets[i])
                                           : ui::View(ui::Color::clear())
                                                 .frame({.maxWidth = ui::infinity})
                                                 .frame(std::nullopt, 0));
      rows.push_back(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                                std::move(cells)));
    }
    parts.push_back(ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 8},
                               std::move(rows)));
  }
  // Both closures hold a copy of the picker and read the minute when they run, not the value seen
  // while building. Repeated steps therefore build on each other even before the view is rebuilt.
  const auto down = [self = *this] { self.minute.set(self.less(self.minute.get())); };
  const auto up = [self = *this] { self.minute.set(self.more(self.minute.get())); };
  // The whole row acts as one adjustable element that speaks its label and value. Its two actions
  // stay available at the ends of the range, where the keys are disabled, and rely on the bounds
  // inside less and more.
  parts.push_back(
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                 {mvTextStyle(ui::Text(otherLabel), MVTextStyle::label)
                      .foregroundStyle(MVColor::text2)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  roundKey("minus", range.first < value, down),
                  roundKey("plus", value < range.second, up)})
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(otherLabel)
          .accessibilityValue(label ? label(value) : std::to_string(value))
          .accessibilityAddTraits(ui::AccessibilityTrait::adjustable)
          .accessibilityAction("increment", up)
          .accessibilityAction("decrement", down));
  // The feedback follows the value itself, so a change from a chip, a key or an accessibility
  // action ticks alike, and pressing the chip already chosen does not.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, value));
}

// Stacks source, title and line in one padded bubble that is read as a single accessibility
// element. The line is held to its full height so that long text wraps.
ui::View MVReminderBubble::body(ui::Context&) const {
  std::vector<ui::View> parts{
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                 {ui::Text(source)
                      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                      .foregroundStyle(MVColor::text2),
                  ui::Text(title)
                      .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                      .foregroundStyle(MVColor::text),
                  ui::Text(line)
                      .font(mvFont(MVFace::nunitoBold, 15, ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::text)
                      .fixedSize({.horizontal = false, .vertical = true})})
          .padding(ui::Edges::horizontal(), 14)
          .padding(ui::Edges::vertical(), 12)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .background(ui::fill(ui::RoundedRectangle(18), MVColor::wash))
          .accessibilityElement(ui::AccessibilityChildBehavior::combine)};
  // The colour is set on the whole footnote row, so the lock and the text share it. Without a
  // footnote the bubble is the stack's one part and no gap is left below it.
  if (footnote)
    parts.push_back(
        ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 6},
                   {ui::Symbol("lock.fill")
                        .font(ui::Font::system(11, ui::FontWeight::bold))
                        .accessibilityHidden(),
                    mvTextStyle(ui::Text(*footnote), MVTextStyle::caption)
                        .fixedSize({.horizontal = false, .vertical = true})})
            .foregroundStyle(MVColor::text2)
            .padding(ui::Edges::horizontal(), 2));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts));
}

}  // namespace MarvaneDesign
