/*
 * Lays the milestone page out in layers, from back to front: the night colour, the stage, a clear
 * layer for taps, and the column of words and buttons. That order decides where a tap goes, since
 * the buttons lie above the clear layer and take their own, while a tap that reaches the layer
 * skips. The column is gathered first, in the order shown, with the optional parts added only when
 * they are set.
 */
#include "agent/kit/moments/celebration_page.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/art_palette.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/moments/moment_page.hpp"

namespace MarvaneDesign {

const ui::Color MVCelebrationPage::night = MVArtPalette::celebrationNight;

std::string MVCelebrationPage::stageLabel() const {
  // "30 days" with "A month clean" reads "30 days, A month clean"; without spoken text there is no
  // trailing comma.
  return spoken.empty() ? title : title + ", " + spoken;
}

ui::View MVCelebrationPage::body(ui::Context& ctx) const {
  // Only the heading's face depends on the app language; the line below uses a fixed one.
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  std::vector<ui::View> column;
  // The heading does not take hits, so a tap on it falls through to the skip layer.
  if (heading) {
    column.push_back(ui::Text(*heading)
                         .font(mvFont(face, 34, ui::TextStyle::largeTitle))
                         .foregroundStyle(MVColor::text)
                         .multilineTextAlignment(ui::TextAlignment::center)
                         .padding(ui::Edges::horizontal(), 24)
                         .padding(ui::Edges::only(ui::Edge::top), 32)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header)
                         .allowsHitTesting(false));
  }
  // Takes up the free height, which holds the heading at the top and pushes the rest to the
  // bottom; it is added without a heading too, so the buttons stay low.
  column.push_back(ui::Spacer(0));
  const auto chipTransition = ui::Transition::scaled(0.6).combined(ui::Transition::opacity());
  // The transition lets a chip that arrives while the page is showing grow from 0.6 of its size as
  // it fades in.
  if (chip) column.push_back(ui::View(MVDayChip{*chip}).transition(chipTransition));
  // The badge is passed along with the rider, so a badge set without a rider is not shown.
  if (rider) column.push_back(mvRiderChip(*rider, riderBadge));
  column.push_back(ui::Text(line)
                       .font(mvFont(MVFace::nunitoBold, 17, ui::TextStyle::body))
                       .foregroundStyle(MVColor::text)
                       .multilineTextAlignment(ui::TextAlignment::center)
                       .frame({.maxWidth = 320})
                       .padding(ui::Edges::horizontal(), 24));
  std::vector<ui::View> buttons{
      ui::Button(primary, onPrimary).buttonStyle(MVButtonStyle::primary())};
  if (secondary)
    buttons.push_back(ui::Button(*secondary, onSecondary).buttonStyle(MVButtonStyle::secondary()));
  column.push_back(ui::VStack({.spacing = 8}, std::move(buttons))
                       .frame({.maxWidth = 360})
                       .padding(ui::Edges::horizontal(), 16)
                       .padding(ui::Edges::only(ui::Edge::top), 8));

  // The stage's own parts are replaced by one spoken header. The clear layer needs a content shape
  // to be hit at all, and it is hidden from assistive technologies. The dark scheme is set on the
  // whole stack, so it reaches the stage and the column alike.
  return ui::ZStack({ui::View(night),
                     stage.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                         .accessibilityLabel(stageLabel())
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     ui::View(ui::Color::clear())
                         .contentShape(ui::Rectangle())
                         .onTapGesture(onSkip)
                         .accessibilityHidden()
                         .accessibilityIdentifier("celebration-skip"),
                     ui::VStack({.spacing = 12}, std::move(column))
                         .padding(ui::Edges::only(ui::Edge::bottom), 24)})
      .environment(&ui::EnvironmentValues::colorScheme, ui::ColorScheme::dark);
}

// The bottom padding of 160 moves the centred content up, out of the way of the page's column. The
// background comes after the padding, so the night colour fills that strip as well.
ui::View MVCelebrationStandIn::body(ui::Context&) const {
  return ui::VStack({.spacing = 8},
                    {ui::fill(ui::Circle(), MVColor::brand).frame(120, 120),
                     ui::Text(number)
                         .font(mvNumber(96, ui::TextStyle::largeTitle))
                         .monospacedDigit()
                         .foregroundStyle(ui::Color::white()),
                     ui::Text("day streak")
                         .font(mvFont(MVFace::nunitoExtraBold, 21, ui::TextStyle::title3))
                         .foregroundStyle(ui::Color::white().opacity(0.8))})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .padding(ui::Edges::only(ui::Edge::bottom), 160)
      .background(ui::View(MVCelebrationPage::night));
}

}  // namespace MarvaneDesign
