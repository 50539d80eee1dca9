/*
 * Builds the rows of a course outline: a heading, part rows and lesson rows. The views hold no
 * state; the caller's fields pick colours, faces and markers, and a click goes straight to the
 * caller's action. Titles pass through one helper that sets line box, colour and wrapping, so the
 * kinds of row treat text alike.
 */
#include "agent/kit/setup/lesson_outline.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_list_row.hpp"

namespace MarvaneDesign {

namespace {

ui::View boxed(const std::string& text, MVFace face, double size, ui::TextStyle style, double line,
               ui::Color color) {
  return mvLineBox(ui::Text(text), {.face = faceName(face),
                                    .size = size,
                                    .relativeTo = style,
                                    .line = line,
                                    .natural = 1.364})
      .foregroundStyle(color)
      .fixedSize({.horizontal = false, .vertical = true});
}

// A plain button: the label as it is, the whole padded rectangle answering clicks.
ui::View plain(const ui::ButtonConfiguration& c) { return c.label.contentShape(ui::Rectangle()); }

}  // namespace

ui::View MVWideOutlineHead::body(ui::Context&) const {
  std::vector<ui::View> parts{
      boxed(title, MVFace::nunitoBlack, 16, ui::TextStyle::headline, 1.25, MVColor::text)
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // An empty line adds no view at all, so neither its height nor the 2-point gap is left under the
  // title.
  if (!line.empty())
    parts.push_back(
        boxed(line, MVFace::nunitoBold, 13, ui::TextStyle::footnote, 1.35, MVColor::text3));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    std::move(parts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .padding({.top = 0, .leading = 6, .bottom = 8, .trailing = 6});
}

ui::View MVWideOutlinePart::body(ui::Context&) const {
  // Being current is tested before being enabled, so a current part that is disabled keeps the
  // current ink although its button doesn't respond.
  const ui::Color ink = current ? MVColor::ink : enabled ? MVColor::text3 : MVColor::disabled;
  // The leading inset of 46 matches a lesson row's 10 of padding, 26 of marker and 10 of gap, so
  // part titles line up with lesson titles. Change one and the other has to follow.
  ui::View label = boxed(title, current ? MVFace::nunitoBlack : MVFace::nunitoBold, 13,
                         ui::TextStyle::footnote, 1.35, ink)
                       .multilineTextAlignment(ui::TextAlignment::leading)
                       .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                       .padding({.top = 2, .leading = 46, .bottom = 2, .trailing = 10});
  // The description is spoken in place of the title, so the caller has to put into it whatever the
  // title and colours tell on screen.
  ui::View v = ui::Button(label, action)
                   .buttonStyle(plain)
                   .disabled(!enabled)
                   .accessibilityLabel(description);
  v = v.accessibilityAddTraits(current ? ui::AccessibilityTrait::selected
                                       : ui::AccessibilityTrait::none);
  return v;
}

ui::View MVWideOutlineLesson::body(ui::Context&) const {
  std::vector<ui::View> marker;
  // The disc goes first and the sign second, because a ZStack draws later views on top. A done
  // lesson shows a checkmark in place of its number.
  switch (state) {
    case State::done:
      marker = {ui::fill(ui::Circle(), MVColor::leaf),
                ui::Symbol("checkmark")
                    .font(mvSystemFont(12, ui::FontWeight::black))
                    .foregroundStyle(ui::Color::white())};
      break;
    case State::open:
    case State::upcoming: {
      const bool open = state == State::open;
      marker = {ui::fill(ui::Circle(), open ? MVColor::brand : MVColor::sunk),
                ui::Text(std::to_string(number))
                    .font(mvFont(MVFace::fredokaSemiBold, 12, ui::TextStyle::caption))
                    .monospacedDigit()
                    .foregroundStyle(open ? MVColor::onBrand : MVColor::text2)};
      break;
    }
  }
  // The marker's fixed 26-point frame keeps titles at the same start whatever the number's width.
  // The content shape makes the gaps and padding clickable too.
  ui::View label =
      ui::HStack({.spacing = 10},
                 {ui::ZStack(std::move(marker)).frame(26, 26).accessibilityHidden(),
                  boxed(title, state == State::open ? MVFace::nunitoBlack : MVFace::nunitoBold, 14,
                        ui::TextStyle::body, 1.3, MVColor::text)
                      .multilineTextAlignment(ui::TextAlignment::leading)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
          .padding({.top = 8, .leading = 10, .bottom = 8, .trailing = 10})
          .contentShape(ui::Rectangle());
  // Ignoring the children drops what the button would expose by itself, so its label and button
  // trait are given again here; without them the row would not be announced as a button.
  ui::View v = ui::Button(label, action)
                   .buttonStyle(MVWideRowPress{.selected = state == State::open})
                   .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                   .accessibilityLabel(description)
                   .accessibilityAddTraits(ui::AccessibilityTrait::button);
  v = v.accessibilityAddTraits(state == State::open ? ui::AccessibilityTrait::selected
                                                    : ui::AccessibilityTrait::none);
  return v;
}

}  // namespace MarvaneDesign
