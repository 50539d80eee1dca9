/*
 * Lays out a step as a top-aligned row: a 30-point disc, then a column with the texts above the
 * action. The texts are gathered in a vector first, so a step without a line adds no view for it.
 * One flag, done, picks both the disc's content and its fill, which keeps the two in agreement.
 */
#include "agent/screens/settings/step_row.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVStepRow::body(ui::Context& ctx) const {
  ui::View mark = done ? ui::Symbol("checkmark")
                             .font(mvSystemFont(13, ui::FontWeight::black))
                             .foregroundStyle(ui::Color::white())
                       : ui::Text(std::to_string(number))
                             .font(mvFont(displayFace(ctx.environment().get<appLanguage>()), 15,
                                          ui::TextStyle::headline))
                             .foregroundStyle(MVColor::ink);
  std::vector<ui::View> texts{
      mvTextStyle(ui::Text(title), MVTextStyle::subtitle).foregroundStyle(MVColor::text)};
  // The test is for a missing value, not for empty text: an engaged but empty string still adds a
  // text view.
  if (line)
    texts.push_back(mvTextStyle(ui::Text(*line), MVTextStyle::body)
                        .foregroundStyle(MVColor::text2)
                        .fixedSize({.horizontal = false, .vertical = true}));
  // The disc is hidden from assistive technologies, so neither the number nor the done state is
  // announced from it. The row contains its children instead of merging them, which leaves the
  // action reachable as an element of its own.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::top(), .spacing = 12},
             {std::move(mark)
                  .frame(30, 30)
                  .background(ui::fill(ui::Circle(), done ? MVColor::leaf : MVColor::brandTint))
                  .accessibilityHidden(),
              ui::VStack(
                  {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                  {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                              std::move(texts)),
                   action})
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding(ui::Edges::vertical(), 8)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneSettings
