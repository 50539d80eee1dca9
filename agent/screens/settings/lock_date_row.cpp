/*
 * Draws a date as a full-width button whose state settles the rest: `look` gives the colours, body
 * adds the mark, and a past row is disabled. The title takes the spare width and so pushes the
 * detail and the mark to the trailing edge. The state is only read here, so a tap shows no change
 * until the caller's action leads to a row with a new state.
 */
#include "agent/screens/settings/lock_date_row.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/settings/internal/selection_feedback.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

struct RowLook {
  ui::Color background, title, detail;
};

RowLook look(MVLockDateRow::State state) {
  switch (state) {
    case MVLockDateRow::State::chosen:
      return {MVColor::wash, MVColor::ink, MVColor::ink};
    case MVLockDateRow::State::past:
      return {MVColor::page, MVColor::text3, MVColor::text3};
    case MVLockDateRow::State::idle:
      break;
  }
  // Idle is returned after the switch, so a state added without a case of its own would look idle.
  return {ui::Color::clear(), MVColor::text, MVColor::text2};
}

}  // namespace

ui::View MVLockDateRow::body(ui::Context&) const {
  const RowLook l = look(state);
  std::vector<ui::View> parts{
      mvLineBox(
          ui::Text(title),
          {.face = faceName(MVFace::nunitoBold), .size = 16, .relativeTo = ui::TextStyle::body})
          .foregroundStyle(l.title)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  // An absent detail adds no view, while an empty string would still take up a place and its
  // spacing.
  if (detail)
    parts.push_back(mvLineBox(ui::Text(*detail), {.face = faceName(MVFace::nunitoExtraBold),
                                                  .size = 14,
                                                  .relativeTo = ui::TextStyle::subheadline})
                        .foregroundStyle(l.detail)
                        .multilineTextAlignment(ui::TextAlignment::trailing));
  // At most one mark is added: a past row shows neither, even with `chevron` set. The checkmark is
  // hidden from accessibility because the selected trait added at the end already says it.
  if (state == State::chosen)
    parts.push_back(ui::Symbol("checkmark")
                        .font(mvSystemFont(15, ui::FontWeight::heavy))
                        .foregroundStyle(MVColor::ink)
                        .accessibilityHidden());
  else if (state == State::idle && chevron)
    parts.push_back(MVChevron());
  // The idle background is clear, so the content shape is what makes the whole padded row, at
  // least 54 high, take taps.
  ui::View v = ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                                     std::move(parts))
                              .padding(ui::Edges::horizontal(), 18)
                              .frame({.minHeight = 54})
                              .background(ui::View(l.background))
                              .contentShape(ui::Rectangle()),
                          action)
                   .buttonStyle(sheets::plainPress)
                   .disabled(state == State::past)
                   .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  // The tick comes when the state turns to chosen, as from idle to chosen, and not on the way
  // back.
  return internal::selectedOnce(std::move(v), state == State::chosen);
}

}  // namespace MarvaneSettings
